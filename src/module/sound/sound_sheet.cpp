/*
 * Converts a sound table between JSON text, spreadsheet rows and the rows used for playing.
 * Reading goes from FromJson through ReadCell to ToSoundSources; writing goes from
 * SoundSheetRow::From to ToJson. ForEachField gives both directions one list of columns, so a
 * column added there is read and written alike.
 */
#include "module/sound/sound_sheet.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Vorla::Module::Sound {
namespace {

using Json = nlohmann::ordered_json;

/// Visits a row's fields in the order in which they are written.
void ForEachField(auto& row, auto visit) {
    visit("category1", row.category1);
    visit("category2", row.category2);
    visit("type", row.type);
    visit("localize", row.localize);
    visit("file_name", row.file_name);
    visit("ext", row.ext);
    visit("delay", row.delay);
    visit("loop", row.loop);
    visit("interval", row.interval);
    visit("volume", row.volume);
    visit("overlap", row.overlap);
    visit("key", row.key);
}

// A spreadsheet sends a cell of digits as a number, and an empty cell as "", whatever its column holds.
template <class Field>
void ReadCell(const Json& cell, Field& field) {
    // The field keeps its default, so a blank volume is 0 and a blank loop is false.
    if (cell.is_null() || (cell.is_string() && cell.get<std::string>().empty())) return;
    if constexpr (std::is_same_v<Field, std::string>) {
        // A key typed as 12 arrives as a number and becomes "12".
        field = cell.is_number() ? cell.dump() : cell.get<std::string>();
    } else {
        // Text in a number's column throws here, and FromJson then gives up the whole sheet.
        cell.get_to(field);
    }
}

/// So that 0.8f is written as 0.8.
double Widen(float value) {
    // A plain cast would give 0.800000011920929, so the shortest text that names the float is
    // parsed instead.
    return Json::parse(fmt::format("{}", value)).get<double>();
}

}  // namespace

SoundSheetRow SoundSheetRow::From(const SoundSource& row) {
    // Filled by position, so the order must be that of the fields in SoundSheetRow.
    return {row.category1,    row.category2, ToString(row.type),  row.localize,      row.fileName, row.ext,
            Widen(row.delay), row.loop,      Widen(row.interval), Widen(row.volume), row.overlap,  row.key};
}

std::optional<SoundSheet> SoundSheet::FromJson(const std::string& text) {
    try {
        const Json root = Json::parse(text);
        SoundSheet sheet;
        // A missing "datas", or one that is not an array, throws and ends in the catch below.
        for (const Json& cells : root.at("datas").get_ref<const Json::array_t&>()) {
            ForEachField(sheet.datas.emplace_back(),
                         [&](const char* name, auto& field) { ReadCell(cells.value(name, Json()), field); });
        }
        return sheet;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

std::string SoundSheet::ToJson() const {
    Json rows = Json::array();
    for (const SoundSheetRow& row : datas) {
        Json& cells = rows.emplace_back();
        ForEachField(row, [&](const char* name, const auto& field) { cells[name] = field; });
    }
    return Json{{"datas", rows}}.dump(2);
}

std::vector<SoundSource> SoundSheet::ToSoundSources() const {
    std::vector<SoundSource> rows;
    for (const SoundSheetRow& row : datas) {
        const std::optional<ESoundType> type = ParseSoundType(row.type);
        // Skipped rows take no number: when the second of three rows has a blank key, the others
        // get idx 0 and 1.
        if (row.key.empty() || !type) continue;
        rows.push_back({.category1 = row.category1,
                        .category2 = row.category2,
                        .type = *type,
                        .localize = row.localize,
                        .fileName = row.file_name,
                        .ext = row.ext,
                        .delay = static_cast<float>(row.delay),
                        .loop = row.loop,
                        .interval = static_cast<float>(row.interval),
                        .volume = static_cast<float>(row.volume),
                        .overlap = row.overlap,
                        .key = row.key,
                        .clips = {},
                        .idx = static_cast<int>(rows.size())});
    }
    return rows;
}

}  // namespace Vorla::Module::Sound
