#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include <SDL_thread.h>

#include "engine/audio/audio_output.h"
#include "engine/audio/mixer.h"

namespace Engine {
namespace {

/// Hands each call to a thread that owns the mixer.
class DeviceOutput : public AudioOutput {
public:
    VoiceId Start(const AudioClip& clip, bool loop, float volume, const std::string& /*bus*/) override {
        const VoiceId voice = ++_lastVoice;
        Mixer::Sound sound{clip.Name(), clip.Length(), clip.File(), clip.ReadBytes(), loop};
        Send([voice, volume, sound = std::move(sound)](Mixer& mixer) { mixer.Start(voice, sound, volume); });
        return voice;
    }
    void SetVolume(VoiceId voice, float volume) override {
        Send([=](Mixer& mixer) { mixer.SetVolume(voice, volume); });
    }
    void SetPaused(VoiceId voice, bool paused) override {
        Send([=](Mixer& mixer) { mixer.SetPaused(voice, paused); });
    }
    void Stop(VoiceId voice) override {
        Send([=](Mixer& mixer) { mixer.Stop(voice); });
    }

    std::vector<std::string> TakeWarnings() override {
        const std::lock_guard lock(_mutex);
        return std::exchange(_warnings, {});
    }

private:
    using Command = std::function<void(Mixer&)>;

    void Send(Command command) {
        const std::lock_guard lock(_mutex);
        _commands.push_back(std::move(command));
        _sent.notify_one();
    }

    /// Empty once the thread is to end.
    Command Receive(const std::stop_token& stop) {
        std::unique_lock lock(_mutex);
        _sent.wait(lock, stop, [this] { return !_commands.empty(); });
        if (stop.stop_requested()) return nullptr;
        Command command = std::move(_commands.front());
        _commands.pop_front();
        return command;
    }

    void Try(const std::function<void()>& work) {
        try {
            work();
        } catch (const std::runtime_error& error) {
            const std::lock_guard lock(_mutex);
            _warnings.emplace_back(error.what());
        }
    }

    void Run(const std::stop_token& stop) {
        std::optional<Mixer> mixer;
        Try([&] { mixer.emplace(); });
        while (const Command command = Receive(stop)) {
            if (mixer) Try([&] { command(*mixer); });
        }
        mixer.reset();
        SDL_TLSCleanup();  // SDL does this only for threads that it has started itself.
    }

    VoiceId _lastVoice = 0;
    std::mutex _mutex;
    std::condition_variable_any _sent;
    std::deque<Command> _commands;
    std::vector<std::string> _warnings;
    // Last, so that it starts after and ends before what it uses.
    std::jthread _thread{[this](const std::stop_token& stop) { Run(stop); }};
};

}  // namespace

std::unique_ptr<AudioOutput> OpenDeviceOutput() {
    return std::make_unique<DeviceOutput>();
}

}  // namespace Engine
