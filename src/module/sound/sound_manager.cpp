/*
 * Gives each sound a node of its own under the root of its channel, so the node tree itself is the
 * list of what is playing. A play call finds the row for the key, and PlayRow builds the source
 * from it and the channel's settings. Update then watches the sources, runs the callback of each
 * that has ended and removes it. Stopped sources stay in the tree until the frame ends, so they
 * carry a removed mark that the other methods must heed. Awake makes the roots and has to run
 * before the first sound.
 */
#include "module/sound/sound_manager.h"

#include <algorithm>

#include "engine/audio/audio.h"

namespace Vorla::Module::Sound {
namespace {

// Indexed by the number of the ESoundType, so the order must follow that enum.
constexpr std::array kSourcePrefixes = {"BGM", "NARRATION", "EFFECT", "UI"};

// A quick child brings on the next line before the last is over. The older one fades but runs its course,
// because its end may be waited for.
void HushAllButNewest(const std::vector<SourceObject*>& lines) {
    constexpr float kHushSeconds = 0.1f;
    // Written as i + 1 < size because size() - 1 would wrap round to a huge number for an empty
    // list.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        AudioSource& audio = *lines[i]->audioSource;
        // The volume falls at a rate of 1 in 0.1 seconds, so a line at 0.5 is silent after 0.05
        // seconds.
        audio.SetVolume(std::max(audio.Volume() - Time::kStep / kHushSeconds, 0.f));
    }
}

}  // namespace

void SoundManager::Awake() {
    PersistentSingleton::Awake();
    _extension = GetNode()->AddChild("Extension")->Add<Sound::Extension>();
    for (const ESoundType type : kAllTypes) {
        ChannelOf(type).root = GetNode()->AddChild("");
        NameRoot(type);
    }
}

void SoundManager::Update() {
    HushAllButNewest(SourcesOf(ESoundType::Narration));
    StepBackForSpeech();
    for (const ESoundType type : kAllTypes) {
        NameRoot(type);
        // The list is a snapshot, so a callback may start or stop sounds while it is walked. Those
        // it stops are passed over by their removed mark.
        for (SourceObject* source : SourcesOf(type)) {
            const AudioSource& audio = *source->audioSource;
            const bool paused = source->sourceData.eState == EAudioState::Pause;
            // A paused source is silent but not finished; without this test it would be destroyed
            // and its callback run. A looping source is left alone too, so it goes only when it is
            // stopped.
            if (source->removed || audio.IsPlaying() || audio.Loop() || paused) continue;
            // The source still holds its place in the overlap count here. An effect limited to 1
            // is therefore refused if its own callback plays it again.
            source->OnEndCallback();
            DestroyAudioSource(source);
        }
    }
}

// The music and the effects step back while a line is spoken, so that the child hears it over a busy scene.
void SoundManager::StepBackForSpeech() {
    constexpr float kBackGain = 0.25f;  // 12 dB
    constexpr float kBackSeconds = 0.05f;
    constexpr float kForwardSeconds = 0.5f;
    const bool speaking =
        std::ranges::any_of(SourcesOf(ESoundType::Narration), [](const SourceObject* source) {
            return !source->removed && source->audioSource->IsPlaying() && !source->audioSource->Mute();
        });
    // The whole way between the two gains, 0.75, so that each move takes its stated time. With a
    // step of 0.02 seconds the gain falls by 0.3 a frame, 1 to 0.7 to 0.4 and then held at 0.25,
    // and climbs back by 0.03 a frame, in 25 frames.
    const float full = 1 - kBackGain;
    _stepBack = speaking ? std::max(kBackGain, _stepBack - full * Time::kStep / kBackSeconds)
                         : std::min(1.f, _stepBack + full * Time::kStep / kForwardSeconds);
    for (const ESoundType type : {ESoundType::Bgm, ESoundType::Effect, ESoundType::UI})
        Use<Audio>().SetBusGain(ToString(type), _stepBack);
}

void SoundManager::InitSoundSourceData(std::shared_ptr<SoundSourceData> table) {
    _soundSourceData = std::move(table);
    if (_soundSourceData) _soundSourceData->Init();
}

SoundSource* SoundManager::GetSoundSourceByKey(const std::string& key) const {
    return _soundSourceData ? Util::GetSoundSourceNull(*_soundSourceData, key) : nullptr;
}

// Music loops whatever its row says, so Update does not reach endCallback while the loop is on.
SourceData SoundManager::PlayBGMByKey(const std::string& key, float delay, Action endCallback) {
    return PlayRow(FindPlayableRow(key), ESoundType::Bgm, true, delay, std::move(endCallback));
}

SourceData SoundManager::PlayNarrationByKey(const std::string& key, float delay, Action endCallback) {
    return PlayRow(FindPlayableRow(key), ESoundType::Narration, false, delay, std::move(endCallback));
}

SourceData SoundManager::PlayUIByKey(const std::string& key, float delay, Action endCallback) {
    return PlayRow(FindPlayableRow(key), ESoundType::UI, false, delay, std::move(endCallback));
}

SourceData SoundManager::PlayEffectByKey(const std::string& key, int allowOverlapCount, bool loop,
                                         float delay, Action endCallback) {
    const SoundSource* row = FindPlayableRow(key);
    if (!row) return {};
    if (allowOverlapCount == 0) {
        Log::Error("allowOverlapPlay : Please enter a value other than zero : {0}", allowOverlapCount);
        return {};
    }
    // A limit of 2 lets a sound start at a count of 0 or 1 and refuses it at 2; a negative limit
    // lets any number play.
    if (allowOverlapCount > 0 && GetSoundKeyOverlapCount(key) >= allowOverlapCount) return {};
    // Each increase is given back once, in DestroyAudioSource, so nothing may return between here
    // and the making of the source.
    ++_effectOverlapCountDic[key];
    return PlayRow(row, ESoundType::Effect, loop, delay, std::move(endCallback));
}

// Only a row with a clip gets through, which PlayRow relies on when it picks one at random. A
// missing clip is reported by file name, a missing row or table by key.
const SoundSource* SoundManager::FindPlayableRow(const std::string& key) const {
    const SoundSource* row = GetSoundSourceByKey(key);
    if (row) {
        if (row->HasClip()) return row;
        ReportMissing("clip", row->fileName);
        return nullptr;
    }
    if (_soundSourceData) {
        Log::Error("SoundSource is null. 사운드를 찾을 수 없습니다. : {}", key);
        Log::Info("길이가 0인 SourceData를 반환합니다.");
    } else {
        Log::Error("_soundSourceDatas is null. 먼저 InitSoundSourceData를 호출하세요.");
    }
    ReportMissing("sound", key);
    return nullptr;
}

SourceData SoundManager::PlayRow(const SoundSource* row, ESoundType type, bool loop, float delay,
                                 Action endCallback) {
    if (!row) return {};
    const AudioClipPtr clip = Util::SelectRandom(row->clips);
    const Channel& channel = ChannelOf(type);
    // The number is the child count before this node is added, so the first sound under an empty
    // root gets 0.
    Node* node = channel.root->AddChild(fmt::format(
        "[{0}] {1} : {2}", kSourcePrefixes[static_cast<int>(type)], channel.root->ChildCount(), row->key));
    AudioSource* audio = node->Add<AudioSource>();
    SourceObject* source = node->Add<SourceObject>();
    source->audioSource = audio;
    source->OnEndCallback = std::move(endCallback);
    source->sourceData = {.key = row->key,
                          .eType = type,
                          .length = clip->Length(),
                          .filename = type == ESoundType::UI ? "" : clip->Name(),
                          .delay = type == ESoundType::Bgm ? 0 : delay};

    audio->SetClip(clip);
    audio->SetLoop(loop);
    audio->SetBus(ToString(type));
    // Sounds that start on a muted channel are muted too, and are heard once the channel is
    // unmuted.
    audio->SetMute(channel.mute);
    audio->SetVolume(channel.volume * row->volume);
    // The sound is silenced, not skipped, so its end callback still comes after its usual length.
    // This has to follow the volume set above, which would otherwise bring it back.
    if (!CanPlayCustomCondition()) {
        Log::Info("SoundManager => 사운드 출력조건이 맞지 않아 사운드가 출력되지 않습니다.");
        audio->SetVolume(0);
    }
    audio->Play(delay);
    Report("sound", {{"key", source->sourceData.key}});
    return source->sourceData;
}

// A source can be stopped again before the frame ends, but must give up its place in the count only once.
void SoundManager::DestroyAudioSource(SourceObject* source) {
    if (std::exchange(source->removed, true)) return;
    const SourceData& data = source->sourceData;
    if (data.eType == ESoundType::Effect && --_effectOverlapCountDic[data.key] <= 0) {
        _effectOverlapCountDic.erase(data.key);
    }
    // Silences the sound now, as the node itself lasts until the frame ends.
    source->audioSource->Stop();
    source->GetNode()->Destroy();
}

std::vector<SourceObject*> SoundManager::SourcesOf(ESoundType type) const {
    // A table from a sheet can name a channel by any number.
    if (static_cast<std::size_t>(type) >= _channels.size()) return {};
    const Node* root = ChannelOf(type).root;
    return root ? root->GetAllInChildren<SourceObject>(true) : std::vector<SourceObject*>();
}

void SoundManager::NameRoot(ESoundType type) {
    Node* root = ChannelOf(type).root;
    root->SetName(fmt::format("===[{0}]({1})==========================================", ToString(type),
                              root->ChildCount()));
}

SourceObject* SoundManager::GetSourceByKey(ESoundType type, const std::string& key) const {
    for (SourceObject* source : SourcesOf(type)) {
        if (source->sourceData.key == key) return source;
    }
    return nullptr;
}

bool SoundManager::HasLiveSource(ESoundType type, const std::string& key) const {
    return std::ranges::any_of(SourcesOf(type), [&](const SourceObject* source) {
        return source->sourceData.key == key && !source->removed;
    });
}

int SoundManager::GetSoundKeyOverlapCount(const std::string& key) const {
    const auto found = _effectOverlapCountDic.find(key);
    return found == _effectOverlapCountDic.end() ? 0 : found->second;
}

void SoundManager::StopSoundByKey(ESoundType type, const std::string& key) {
    for (SourceObject* source : SourcesOf(type)) {
        if (source->sourceData.key == key) DestroyAudioSource(source);
    }
}

void SoundManager::Stop(Types types) {
    for (const ESoundType type : types) {
        for (SourceObject* source : SourcesOf(type)) DestroyAudioSource(source);
    }
}

// The flag is kept on the channel for later sounds, besides being applied to the present ones.
void SoundManager::SetMute(Types types, bool mute) {
    for (const ESoundType type : types) {
        ChannelOf(type).mute = mute;
        for (SourceObject* source : SourcesOf(type)) source->audioSource->SetMute(mute);
    }
}

// Reaches only the sources that exist now; a sound started on a paused channel plays. The state is
// recorded because Update tells a paused source from a finished one by it.
void SoundManager::SetState(Types types, EAudioState state) {
    for (const ESoundType type : types) {
        for (SourceObject* source : SourcesOf(type)) {
            source->sourceData.eState = state;
            state == EAudioState::Pause ? source->audioSource->Pause() : source->audioSource->Resume();
        }
    }
}

void SoundManager::SetDefaultVolume(Volume bgm, Volume narr, Volume effect, Volume ui) {
    const std::array volumes = {bgm, narr, effect, ui};
    // A volume that is not given keeps its present value.
    for (std::size_t i = 0; i < volumes.size(); ++i)
        _channels[i].volume = volumes[i].value_or(_channels[i].volume);
}

void SoundManager::ChangeVolume(Volume bgm, Volume narr, Volume effect, Volume ui) {
    const std::array volumes = {bgm, narr, effect, ui};
    for (const ESoundType type : kAllTypes) {
        const Volume volume = volumes[static_cast<int>(type)];
        if (!volume) continue;
        // Replaces the source's volume without the row's factor: a sound that started at 0.5 * 0.8
        // = 0.4 goes to 1 when given 1.
        for (SourceObject* source : SourcesOf(type)) source->audioSource->SetVolume(*volume);
    }
}

bool SoundManager::CanPlayCustomCondition() {
    // With no conditions added the answer stays true. The first that says no settles it, and those
    // after it are not asked.
    bool allowed = true;
    _playableConditionFunc.Invoke(allowed);
    return allowed;
}

Routine SoundManager::CStopStateDelayForEditor(std::shared_ptr<SoundSourceData> table, std::string key) {
    co_await Seconds(1);
    // The row is looked up after the wait, not held across it, so a row that has gone by then is
    // simply passed over. The shared pointer keeps the table alive meanwhile.
    if (SoundSource* row = table->GetSoundSourceByKey(key)) row->playing = false;
}

}  // namespace Vorla::Module::Sound
