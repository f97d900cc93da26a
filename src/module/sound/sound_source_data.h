#pragma once

#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/random.h"
#include "module/sound/sound_sheet.h"
#include "module/sound/sound_source.h"

namespace Vorla::Module::Sound {

/// A sound table: the keys that a scene can play, each with its clips and its rules.
class SoundSourceData {
public:
    using Index = std::unordered_map<std::string, SoundSource*>;

    /// The baked table of an asset folder, such as "eating". One that is missing is reported, and is empty.
    static std::shared_ptr<SoundSourceData> Load(const std::string& folder);

    SoundSourceData() = default;
    SoundSourceData(const SoundSourceData&) = delete;
    SoundSourceData& operator=(const SoundSourceData&) = delete;

    /// Rebuilds the index, and fetches the localized rows' clips from the current language pack.
    void Init();
    const Index& GetSoundSourcesDic();
    /// Null when the table lacks the key.
    SoundSource* GetSoundSourceByKey(const std::string& key);

    SoundSheet ToSoundSheet() const;
    void Add(SoundSource row) { soundSourceList.push_back(std::move(row)); }
    void Clear();
    /// The game never writes its tables.
    void Save() {}

    /// Marks a row of this table as previewed, and moves it to the front.
    void PlayStateForEditor(SoundSource& row);
    void ResetPlayStateForEditor();

    /// A list, so that the index stays valid while rows are added and moved.
    std::list<SoundSource> soundSourceList;

private:
    Index _soundDict;
};

namespace Util {

SoundSource* GetSoundSourceNull(SoundSourceData& table, const std::string& key);
/// The row, when exactly one of the tables has the key; anything else is logged.
SoundSource* GetSoundSourceNull(const std::vector<std::shared_ptr<SoundSourceData>>& tables,
                                const std::string& key);

template <class List>
const auto& SelectRandom(const List& list) {
    return Engine::Random::Pick(list);
}

}  // namespace Util
}  // namespace Vorla::Module::Sound
