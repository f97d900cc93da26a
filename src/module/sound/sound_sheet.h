#pragma once

#include <optional>
#include <string>
#include <vector>

#include "module/sound/sound_source.h"

namespace Vorla::Module::Sound {

/// A table's row as a spreadsheet holds it. The fields are named as in the JSON.
struct SoundSheetRow {
    std::string category1;
    std::string category2;
    std::string type;
    bool localize = false;
    std::string file_name;
    std::string ext;
    double delay = 0;
    bool loop = false;
    double interval = 0;
    double volume = 0;
    int overlap = 0;
    std::string key;

    static SoundSheetRow From(const SoundSource& row);
};

/// The JSON form of a sound table, in which it is baked and exchanged with the spreadsheet.
struct SoundSheet {
    std::vector<SoundSheetRow> datas;

    /// Nothing unless the text is an object with a `datas` array of rows.
    static std::optional<SoundSheet> FromJson(const std::string& text);
    std::string ToJson() const;

    /// The rows that have a key and a channel, numbered from 0 and still without clips.
    std::vector<SoundSource> ToSoundSources() const;
};

}  // namespace Vorla::Module::Sound
