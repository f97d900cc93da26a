#include "engine/audio/capture_output.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <stdexcept>
#include <utility>

#include <stb/stb_vorbis.h>

#include "engine/core/time.h"

namespace Engine {
namespace {

// As the device plays: its rate, the share of full scale that each voice is given, and the fade of a stop.
constexpr int kRate = 44100;
constexpr float kHeadroom = 0.75f;
constexpr double kStopFadeSeconds = 0.06;
constexpr int kVolumeSteps = 128;

/// A 16-bit stereo WAV file, whose sizes are written once it is complete.
class WavFile {
public:
    explicit WavFile(const std::filesystem::path& path) : _out(path, std::ios::binary) {
        if (!_out) throw std::runtime_error("cannot write " + path.string());
        _out.write(std::string(kHeaderBytes, '\0').data(), kHeaderBytes);
    }
    ~WavFile() {
        const auto data = static_cast<std::uint32_t>(_frames * kFrameBytes);
        _out.seekp(0);
        _out.write("RIFF", 4);
        Put(data + kHeaderBytes - 8, 4);
        _out.write("WAVEfmt ", 8);
        Put(16, 4);
        Put(1, 2);  // whole numbers
        Put(2, 2);
        Put(kRate, 4);
        Put(kRate * kFrameBytes, 4);
        Put(kFrameBytes, 2);
        Put(16, 2);
        _out.write("data", 4);
        Put(data, 4);
    }
    WavFile(const WavFile&) = delete;
    WavFile& operator=(const WavFile&) = delete;

    /// Interleaved left and right, full scale at 1: beyond it, it clips as the device does.
    void Write(const std::vector<float>& samples) {
        std::string bytes;
        bytes.reserve(samples.size() * 2);
        for (const float sample : samples) {
            const auto value = static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.f, 1.f) * 32767));
            bytes.push_back(static_cast<char>(value & 0xFF));
            bytes.push_back(static_cast<char>((value >> 8) & 0xFF));
        }
        _out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        _frames += samples.size() / 2;
    }

private:
    static constexpr int kHeaderBytes = 44;
    static constexpr int kFrameBytes = 4;

    void Put(std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) _out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    }

    std::ofstream _out;
    std::size_t _frames = 0;
};

/// A clip as the device holds it: stereo, at the device's rate.
struct Decoded {
    std::vector<float> samples;
    std::size_t Frames() const { return samples.size() / 2; }
};

std::shared_ptr<const Decoded> Decode(const AudioClip& clip) {
    std::string bytes = clip.ReadBytes();
    if (bytes.empty() && !clip.File().empty()) {
        std::ifstream in(clip.File(), std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    int channels = 0;
    int rate = 0;
    short* decoded = nullptr;
    const int frames = stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                static_cast<int>(bytes.size()), &channels, &rate, &decoded);
    if (frames < 0 || channels < 1) throw std::runtime_error("cannot play " + clip.Name());
    const std::unique_ptr<short, decltype(&std::free)> owned(decoded, std::free);

    // Resampled by straight lines between samples, which is near enough to be measured.
    auto result = std::make_shared<Decoded>();
    const double step = static_cast<double>(rate) / kRate;
    const auto outFrames = static_cast<std::size_t>(std::floor(frames / step));
    result->samples.resize(outFrames * 2);
    for (std::size_t frame = 0; frame < outFrames; ++frame) {
        const double at = frame * step;
        const auto before = static_cast<std::size_t>(at);
        const std::size_t after = std::min(before + 1, static_cast<std::size_t>(frames - 1));
        const auto share = static_cast<float>(at - before);
        for (int side = 0; side < 2; ++side) {
            const int channel = std::min(side, channels - 1);
            const auto sample = [&](std::size_t index) {
                return decoded[index * channels + channel] / 32768.f;
            };
            result->samples[frame * 2 + side] = sample(before) * (1 - share) + sample(after) * share;
        }
    }
    return result;
}

/// Plays each voice into the mix and into the file of its bus, on the game's clock.
class CaptureOutput : public AudioOutput {
public:
    explicit CaptureOutput(std::filesystem::path file) : _file(std::move(file)), _mix(_file) {}
    ~CaptureOutput() override { CatchUp(); }

    VoiceId Start(const AudioClip& clip, bool loop, float volume, const std::string& bus) override {
        CatchUp();
        try {
            auto& decoded = _decoded[clip.Name()];
            if (!decoded) decoded = Decode(clip);
            _voices[++_lastVoice] = {decoded, loop, Gain(volume), &Bus(bus)};
        } catch (const std::runtime_error& error) {
            _warnings.emplace_back(error.what());
        }
        return _lastVoice;
    }
    void SetVolume(VoiceId voice, float volume) override {
        CatchUp();
        if (const auto found = _voices.find(voice); found != _voices.end()) found->second.gain = Gain(volume);
    }
    void SetPaused(VoiceId voice, bool paused) override {
        CatchUp();
        if (const auto found = _voices.find(voice); found != _voices.end()) found->second.paused = paused;
    }
    void Stop(VoiceId voice) override {
        CatchUp();
        const auto found = _voices.find(voice);
        if (found == _voices.end()) return;
        if (found->second.paused) {
            _voices.erase(found);
        } else if (!found->second.fadeFrames) {
            found->second.fadeFrames = found->second.fadeLeft = std::lround(kStopFadeSeconds * kRate);
        }
    }
    void EndFrame() override { CatchUp(); }
    std::vector<std::string> TakeWarnings() override { return std::exchange(_warnings, {}); }

private:
    struct Voice {
        std::shared_ptr<const Decoded> clip;
        bool loop = false;
        float gain = 0;
        WavFile* bus = nullptr;
        bool paused = false;
        std::size_t at = 0;
        long fadeFrames = 0;
        long fadeLeft = 0;
    };

    /// The mixer's volume is a whole number of steps.
    static float Gain(float volume) {
        return std::lround(volume * kHeadroom * kVolumeSteps) / static_cast<float>(kVolumeSteps);
    }

    WavFile& Bus(const std::string& name) {
        auto& bus = _buses[name];
        if (!bus) {
            const std::string suffix = name.empty() ? "other" : name;
            bus = std::make_unique<WavFile>(
                _file.parent_path() / (_file.stem().string() + "-" + suffix + _file.extension().string()));
            // A bus heard for the first time has been silent until now.
            const std::vector<float> second(2 * kRate);
            for (std::size_t left = _written; left > 0; left -= std::min<std::size_t>(left, kRate))
                bus->Write(left >= kRate ? second : std::vector<float>(left * 2));
        }
        return *bus;
    }

    void CatchUp() {
        const auto due = static_cast<std::size_t>(std::llround(Time::UnscaledNow() * kRate));
        if (due <= _written) return;
        const std::size_t frames = due - _written;
        std::vector<float> mix(frames * 2);
        std::map<WavFile*, std::vector<float>> buses;
        for (auto& bus : _buses) buses[bus.second.get()].resize(frames * 2);
        for (auto voice = _voices.begin(); voice != _voices.end();) {
            if (Play(voice->second, mix, buses[voice->second.bus])) {
                ++voice;
            } else {
                voice = _voices.erase(voice);
            }
        }
        _mix.Write(mix);
        for (auto& bus : buses) bus.first->Write(bus.second);
        _written = due;
    }

    /// False once the voice has played out.
    static bool Play(Voice& voice, std::vector<float>& mix, std::vector<float>& bus) {
        if (voice.paused) return true;
        const std::size_t length = voice.clip->Frames();
        for (std::size_t frame = 0; frame < mix.size() / 2; ++frame) {
            if (voice.at >= length) {
                if (!voice.loop || length == 0) return false;
                voice.at = 0;
            }
            float gain = voice.gain;
            if (voice.fadeFrames > 0) {
                if (voice.fadeLeft-- <= 0) return false;
                gain *= static_cast<float>(voice.fadeLeft) / static_cast<float>(voice.fadeFrames);
            }
            for (int side = 0; side < 2; ++side) {
                const float sample = voice.clip->samples[voice.at * 2 + side] * gain;
                mix[frame * 2 + side] += sample;
                bus[frame * 2 + side] += sample;
            }
            ++voice.at;
        }
        return true;
    }

    std::filesystem::path _file;
    WavFile _mix;
    std::map<std::string, std::unique_ptr<WavFile>> _buses;
    std::map<std::string, std::shared_ptr<const Decoded>> _decoded;
    std::map<VoiceId, Voice> _voices;
    VoiceId _lastVoice = 0;
    std::size_t _written = 0;
    std::vector<std::string> _warnings;
};

}  // namespace

std::unique_ptr<AudioOutput> OpenCaptureOutput(const std::filesystem::path& file) {
    return std::make_unique<CaptureOutput>(file);
}

}  // namespace Engine
