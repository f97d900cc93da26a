/*
 * Holds a sound table's rows and finds them by key. Load fills the list from the baked sheet, with
 * clips for the rows that are not localized; Init later indexes the rows and fetches the localized
 * clips. Lookups run Init themselves while the index is empty. The index points into the list, so
 * a row must stay in the list for as long as it is indexed.
 */
#include "module/sound/sound_source_data.h"

#include "engine/core/paths.h"
#include "engine/prelude.h"
#include "module/localize/localize_resource_manager.h"

namespace Vorla::Module::Sound {
namespace {

void LoadFromBundleSound(SoundSource& row) {
    row.clips = FindClips(row.fileName, [](const std::string& name) {
        return Localize::LocalizeResourceManager::Instance()->GetAudioClipByName(name);
    });
}

}  // namespace

std::shared_ptr<SoundSourceData> SoundSourceData::Load(const std::string& folder) {
    auto table = std::make_shared<SoundSourceData>();
    const auto sheet =
        SoundSheet::FromJson(ReadFile(Paths::Assets() / "sounds/tables" / (folder + ".json")).value_or(""));
    // The caller gets an empty table here, not null.
    if (!sheet) {
        ReportMissing("sound table", folder);
        return table;
    }
    for (SoundSource& row : sheet->ToSoundSources()) {
        // Localized rows wait for Init, because their clips depend on the language pack.
        if (!row.localize) row.clips = FindClips(row.fileName, AudioClip::Load);
        table->Add(std::move(row));
    }
    return table;
}

void SoundSourceData::Init() {
    _soundDict.clear();
    for (SoundSource& row : soundSourceList) {
        // The first of two rows with the same key wins; emplace refuses the second, which then
        // gets no localized clips.
        if (!_soundDict.emplace(row.key, &row).second) {
            Log::Error("중복키가 사용되었습니다. {}", row.key);
        } else if (row.localize) {
            LoadFromBundleSound(row);
        }
    }
}

const SoundSourceData::Index& SoundSourceData::GetSoundSourcesDic() {
    // A row added once the index has entries is not found until the index is rebuilt.
    if (_soundDict.empty()) Init();
    return _soundDict;
}

SoundSource* SoundSourceData::GetSoundSourceByKey(const std::string& key) {
    const Index& index = GetSoundSourcesDic();
    const auto found = index.find(key);
    return found == index.end() ? nullptr : found->second;
}

SoundSheet SoundSourceData::ToSoundSheet() const {
    SoundSheet sheet;
    for (const SoundSource& row : soundSourceList) sheet.datas.push_back(SoundSheetRow::From(row));
    return sheet;
}

void SoundSourceData::Clear() {
    _soundDict.clear();
    soundSourceList.clear();
}

void SoundSourceData::PlayStateForEditor(SoundSource& row) {
    row.playing = true;
    // Puts the given row before the others. A list's sort is stable and relinks its nodes, so A,
    // B, C with C given become C, A, B, and the pointers in the index stay valid.
    soundSourceList.sort(
        [&row](const SoundSource& a, const SoundSource& b) { return &a == &row && &b != &row; });
    const auto text = [](bool flag) { return flag ? "True" : "False"; };
    Log::Info(
        "<color={0}>Play Sound.</color>  type:<b>{1}</b> : key:<b>{2}</b>  fileName:<b>{3}</b>  "
        "ext:<b>{4}</b>  "
        "delay:<b>{5}</b>  interval:<b>{6}</b> localize:<b>{7}</b>  loop:<b>{8}</b>  clipCount:<b>{9}</b>",
        row.HasClip() ? "green" : "red", ToString(row.type), row.key, row.fileName, row.ext, row.delay,
        row.interval, text(row.localize), text(row.loop), row.clips.size());
}

void SoundSourceData::ResetPlayStateForEditor() {
    for (SoundSource& row : soundSourceList) row.playing = false;
}

SoundSource* Util::GetSoundSourceNull(SoundSourceData& table, const std::string& key) {
    return table.GetSoundSourceByKey(key);
}

SoundSource* Util::GetSoundSourceNull(const std::vector<std::shared_ptr<SoundSourceData>>& tables,
                                      const std::string& key) {
    std::vector<SoundSource*> hits;
    for (const auto& table : tables) {
        if (SoundSource* row = GetSoundSourceNull(*table, key)) hits.push_back(row);
    }
    // A key repeated inside one table counts once, as that table's index holds one row for it; two
    // tables with the key give null.
    if (hits.size() == 1) return hits.front();
    if (hits.empty()) {
        Log::Error("{} :: not exist key", key);
    } else {
        Log::Error("duplicated key (SoundSourceDataCount :: {0} key count :: {1})", tables.size(),
                   hits.size());
    }
    return nullptr;
}

}  // namespace Vorla::Module::Sound
