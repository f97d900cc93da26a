#pragma once

#include <array>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "module/core/singleton.h"
#include "module/sound/extension.h"
#include "module/sound/sound_source_data.h"
#include "module/sound/source_object.h"

namespace Vorla::Module::Sound {

/// Plays every sound of the game on four channels. Game code goes through `Extension()`.
class SoundManager : public Core::PersistentSingleton<SoundManager> {
public:
    using Volume = std::optional<float>;

    Sound::Extension* Extension() const { return _extension; }

    /// Makes this the current table.
    void InitSoundSourceData(std::shared_ptr<SoundSourceData> table);
    /// The row of the current table, or null.
    SoundSource* GetSoundSourceByKey(const std::string& key) const;

    // These play on their own channel, whichever the row names.
    SourceData PlayBGMByKey(const std::string& key, float delay = 0, Action endCallback = {});
    SourceData PlayNarrationByKey(const std::string& key, float delay = 0, Action endCallback = {});
    SourceData PlayUIByKey(const std::string& key, float delay = 0, Action endCallback = {});
    SourceData PlayEffectByKey(const std::string& key, int allowOverlapCount, bool loop, float delay = 0,
                               Action endCallback = {});

    /// The first source of that key, or null. One that was stopped is still found until the frame ends.
    SourceObject* GetSourceByKey(ESoundType type, const std::string& key) const;
    SourceObject* GetBGMByKey(const std::string& key) const { return GetSourceByKey(ESoundType::Bgm, key); }
    SourceObject* GetNarrationByKey(const std::string& key) const {
        return GetSourceByKey(ESoundType::Narration, key);
    }
    SourceObject* GetEffectByKey(const std::string& key) const {
        return GetSourceByKey(ESoundType::Effect, key);
    }
    SourceObject* GetUIByKey(const std::string& key) const { return GetSourceByKey(ESoundType::UI, key); }
    bool HasLiveSource(ESoundType type, const std::string& key) const;
    int GetSoundKeyOverlapCount(const std::string& key) const;

    // Stopping never calls a sound's end callback.
    void StopSoundByKey(ESoundType type, const std::string& key);
    void StopBgmByKey(const std::string& key) { StopSoundByKey(ESoundType::Bgm, key); }
    void StopNarrByKey(const std::string& key) { StopSoundByKey(ESoundType::Narration, key); }
    void StopEffectByKey(const std::string& key) { StopSoundByKey(ESoundType::Effect, key); }
    void StopUIByKey(const std::string& key) { StopSoundByKey(ESoundType::UI, key); }
    void StopAllBgm() { Stop({ESoundType::Bgm}); }
    void StopAllNarr() { Stop({ESoundType::Narration}); }
    void StopAllEffect() { Stop({ESoundType::Effect}); }
    void StopAllUI() { Stop({ESoundType::UI}); }
    void StopAll() { Stop(kAllTypes); }

    void MuteOnAllBgm() { SetMute({ESoundType::Bgm}, true); }
    void MuteOnAllNarr() { SetMute({ESoundType::Narration}, true); }
    void MuteOnAllEffect() { SetMute({ESoundType::Effect}, true); }
    void MuteOnAllUI() { SetMute({ESoundType::UI}, true); }
    void MuteOnAll() { SetMute(kAllTypes, true); }
    void MuteOffAllBgm() { SetMute({ESoundType::Bgm}, false); }
    void MuteOffAllNarr() { SetMute({ESoundType::Narration}, false); }
    void MuteOffAllEffect() { SetMute({ESoundType::Effect}, false); }
    void MuteOffAllUI() { SetMute({ESoundType::UI}, false); }
    void MuteOffAll() { SetMute(kAllTypes, false); }

    void PauseAllBgm() { SetState({ESoundType::Bgm}, EAudioState::Pause); }
    void PauseAllNarr() { SetState({ESoundType::Narration}, EAudioState::Pause); }
    void PauseAllEffect() { SetState({ESoundType::Effect}, EAudioState::Pause); }
    void PauseAllUI() { SetState({ESoundType::UI}, EAudioState::Pause); }
    void PauseAll() { SetState(kAllTypes, EAudioState::Pause); }
    void ResumeAllBgm() { SetState({ESoundType::Bgm}, EAudioState::Playing); }
    void ResumeAllNarr() { SetState({ESoundType::Narration}, EAudioState::Playing); }
    void ResumeAllEffect() { SetState({ESoundType::Effect}, EAudioState::Playing); }
    void ResumeAllUI() { SetState({ESoundType::UI}, EAudioState::Playing); }
    void ResumeAll() { SetState(kAllTypes, EAudioState::Playing); }

    float BgmVolume() const { return ChannelOf(ESoundType::Bgm).volume; }
    float NarrationVolume() const { return ChannelOf(ESoundType::Narration).volume; }
    float EffectVolume() const { return ChannelOf(ESoundType::Effect).volume; }
    float UIVolume() const { return ChannelOf(ESoundType::UI).volume; }
    /// Sets the channels' volumes, for the sounds that start from now on.
    void SetDefaultVolume(Volume bgm = {}, Volume narr = {}, Volume effect = {}, Volume ui = {});
    /// Sets the volume of the sounds that are playing now.
    void ChangeVolume(Volume bgm = {}, Volume narr = {}, Volume effect = {}, Volume ui = {});

    /// While a condition, made with `Bind`, answers false, new sounds run their course at volume 0.
    template <class Function>
    void AddPlayCustomCondition(Bound<Function> condition) {
        const auto ask = [test = std::move(condition.function)](bool& allowed) {
            allowed = allowed && test();
        };
        _playableConditionFunc.Add(Bound<std::remove_const_t<decltype(ask)>>{condition.owner, ask});
    }
    void RemovePlayCustomCondition(const Tracked* owner) { _playableConditionFunc.Remove(owner); }
    bool CanPlayCustomCondition();

    /// Clears a row's preview mark after a second.
    static Routine CStopStateDelayForEditor(std::shared_ptr<SoundSourceData> table, std::string key);

protected:
    void Awake() override;
    void Update() override;

private:
    using Types = std::initializer_list<ESoundType>;
    static constexpr Types kAllTypes = {ESoundType::Bgm, ESoundType::Narration, ESoundType::Effect,
                                        ESoundType::UI};

    struct Channel {
        Ref<Node> root;
        float volume = 1;
        bool mute = false;
    };

    Channel& ChannelOf(ESoundType type) { return _channels.at(static_cast<std::size_t>(type)); }
    const Channel& ChannelOf(ESoundType type) const { return _channels.at(static_cast<std::size_t>(type)); }
    std::vector<SourceObject*> SourcesOf(ESoundType type) const;
    void NameRoot(ESoundType type);

    const SoundSource* FindPlayableRow(const std::string& key) const;
    SourceData PlayRow(const SoundSource* row, ESoundType type, bool loop, float delay, Action endCallback);
    void DestroyAudioSource(SourceObject* source);

    void Stop(Types types);
    void SetMute(Types types, bool mute);
    void SetState(Types types, EAudioState state);
    void StepBackForSpeech();

    Ref<Sound::Extension> _extension;
    std::array<Channel, 4> _channels;
    Event<bool&> _playableConditionFunc;
    std::map<std::string, int> _effectOverlapCountDic;
    std::shared_ptr<SoundSourceData> _soundSourceData;
    /// The gain of the other channels while speech is heard, going back to 1 after it.
    float _stepBack = 1;
};

}  // namespace Vorla::Module::Sound
