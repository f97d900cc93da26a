#include "engine/audio/mixer.h"

#include <cmath>
#include <stdexcept>

#include <SDL.h>
#include <dlfcn.h>

namespace Engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr float kStreamFromSeconds = 15;
constexpr std::size_t kDecodedBudgetBytes = 6 << 20;
// Cutting a sound off dead would click.
constexpr int kStopFadeMillis = 60;
constexpr int kFadePollMillis = 2;
// Speech, an effect and the music can peak together, and their sum must not clip.
constexpr float kHeadroom = 0.75f;

int ToMixVolume(float volume) {
    return static_cast<int>(std::lround(volume * kHeadroom * MIX_MAX_VOLUME));
}

/// Without a device, the system's sound library reports each step of its search in a line of its own before
/// the game says in one that it plays silently, with the reason. Its own reports are turned off, in the copy
/// of the library that SDL loads when it looks for a device.
void IgnoreReport(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                  const char* /*format*/, ...) {}

void QuietSystemSoundLibrary() {
    void* library = dlopen("libasound.so.2", RTLD_LAZY);
    if (library == nullptr) return;
    using Handler = decltype(&IgnoreReport);
    if (auto* setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(library, "snd_lib_error_set_handler")))
        setHandler(&IgnoreReport);
}

std::runtime_error Failure(const std::string& what) {
    return std::runtime_error(what + ": " + SDL_GetError());
}

}  // namespace

Mixer::Mixer() {
    QuietSystemSoundLibrary();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw Failure("no sound device, playing silently");
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
        const std::runtime_error failure = Failure("no sound device, playing silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw failure;
    }
    Mix_AllocateChannels(kChannels);
}

Mixer::~Mixer() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    _stream.reset();
    _channels = {};
    _decoded.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Start(VoiceId voice, const Sound& sound, float volume) {
    const bool streamIsFree = _streamVoice == 0 || !Mix_PlayingMusic();
    if (!sound.file.empty() && sound.seconds >= kStreamFromSeconds && streamIsFree) {
        Stream(voice, sound, volume);
        return;
    }
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0) return;  // Among so many, one more would not be heard.
    _channels[channel] = {voice, Decode(sound)};
    Mix_Volume(channel, ToMixVolume(volume));
    Mix_PlayChannel(channel, _channels[channel].chunk.get(), sound.loop ? -1 : 0);
}

void Mixer::SetVolume(VoiceId voice, float volume) {
    if (voice == _streamVoice) Mix_VolumeMusic(ToMixVolume(volume));
    if (const auto channel = ChannelOf(voice)) Mix_Volume(*channel, ToMixVolume(volume));
}

void Mixer::SetPaused(VoiceId voice, bool paused) {
    if (voice == _streamVoice) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    if (const auto channel = ChannelOf(voice)) paused ? Mix_Pause(*channel) : Mix_Resume(*channel);
}

// A paused or silent sound does not fade, and would hold its place for ever.
void Mixer::Stop(VoiceId voice) {
    if (voice == _streamVoice) {
        Mix_PausedMusic() ? Mix_HaltMusic() : Mix_FadeOutMusic(kStopFadeMillis);
        _streamVoice = 0;
    }
    if (const auto channel = ChannelOf(voice)) {
        if (Mix_Paused(*channel) || Mix_FadeOutChannel(*channel, kStopFadeMillis) == 0)
            Mix_HaltChannel(*channel);
        _channels[*channel].voice = 0;
    }
}

void Mixer::Stream(VoiceId voice, const Sound& sound, float volume) {
    _streamVoice = 0;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> next(Mix_LoadMUS(sound.file.c_str()), Mix_FreeMusic);
    if (!next) throw Failure("cannot play " + sound.name);
    // The mixer would hold a new tune back until the last has faded, and then for up to a tenth of a second
    // more, in silence. The new one is opened first and waits here for the fade alone, to follow straight on.
    while (Mix_PlayingMusic() && Mix_FadingMusic() == MIX_FADING_OUT) SDL_Delay(kFadePollMillis);
    _stream = std::move(next);
    _streamVoice = voice;
    Mix_VolumeMusic(ToMixVolume(volume));
    Mix_PlayMusic(_stream.get(), sound.loop ? -1 : 1);
}

std::shared_ptr<Mix_Chunk> Mixer::Decode(const Sound& sound) {
    if (const auto found = _decoded.find(sound.name); found != _decoded.end()) return found->second;

    SDL_RWops* input = sound.file.empty()
                           ? SDL_RWFromConstMem(sound.bytes.data(), static_cast<int>(sound.bytes.size()))
                           : SDL_RWFromFile(sound.file.c_str(), "rb");
    const std::shared_ptr<Mix_Chunk> chunk(Mix_LoadWAV_RW(input, 0), Mix_FreeChunk);
    if (input) SDL_RWclose(input);  // The mixer would not close it after every kind of failure.
    if (!chunk) throw Failure("cannot play " + sound.name);
    if (_decodedBytes + chunk->alen > kDecodedBudgetBytes) {
        _decoded.clear();
        _decodedBytes = 0;
    }
    _decodedBytes += chunk->alen;
    return _decoded[sound.name] = chunk;
}

std::optional<int> Mixer::ChannelOf(VoiceId voice) const {
    for (int channel = 0; channel < kChannels; ++channel) {
        if (_channels[channel].voice == voice) return channel;
    }
    return std::nullopt;
}

}  // namespace Engine
