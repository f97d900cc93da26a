/*
 * Turns TOML text into recipes, clips, table rows and narration lines. Each entry is wrapped in a
 * Fields reader that remembers which names were looked up, so the fields left over can be refused
 * once the entry has been read. Errors travel up as exceptions and gain the entry's key on the
 * way. The recipe library has to be parsed first, as each effect is checked against it. One effect
 * may then spread into several rows and clips through placeholders and takes.
 */
#include "bake/sound/sound_sources.h"

#include <algorithm>
#include <array>
#include <set>

#include <fmt/core.h>
#include <toml++/toml.h>

#include "bake/sound/score.h"
#include "bake/sound/speech.h"

namespace Bake {
namespace {

constexpr int kDefaultOverlap = 3;
// Semitones added to the recipe's pitch for each take. The first is 0, so a sound with one take
// keeps its written pitch, and the length of this list is the highest `takes` allowed.
constexpr std::array kTakePitches = {0.0, 1.0, -1.0, 2.0, -2.0, 0.5, -0.5, 1.5, -1.5};

struct Placeholder {
    std::string_view mark;
    std::string_view word;
    std::string_view speaker;
};

// A key gets one copy for each row here whose mark it holds: `laugh_{baby}` becomes laugh_tumo,
// laugh_mipa, laugh_dano and laugh_zuo, each with its own speaker.
constexpr std::array<Placeholder, 6> kPlaceholders = {{
    {"{baby}", "tumo", "tumo"},
    {"{baby}", "mipa", "mipa"},
    {"{baby}", "dano", "dano"},
    {"{baby}", "zuo", "zuo"},
    {"{gender}", "girl", "tumo"},
    {"{gender}", "boy", "dano"},
}};

// Reads a table's fields with their types and ranges checked, and notices those that nobody asked for.
class Fields {
public:
    // A bare name is short for a table with `use`: `tap = "click"` reads like `tap = { use =
    // "click" }`. The table is a copy, so that field can be added to it.
    explicit Fields(const toml::node& node) {
        if (const auto name = node.value<std::string>()) {
            _table.insert("use", *name);
        } else if (node.is_table()) {
            _table = *node.as_table();
        } else {
            throw Error("expected a name or a table");
        }
    }

    // A name counts as asked for even when the field is absent. The pointer leads into this
    // reader's own table and must not outlive it.
    const toml::node* Find(const std::string& name) {
        _asked.insert(name);
        return _table.get(name);
    }

    template <typename T>
    T Get(const std::string& name, T fallback) {
        const toml::node* node = Find(name);
        const std::optional<T> value = node ? node->value<T>() : fallback;
        if (!value) throw Error(fmt::format("`{}` has the wrong type", name));
        return *value;
    }

    // Both ends are allowed, and the range is checked for given values alone. The fallback may
    // therefore lie outside it: `repeat` falls back to 0 to mean not given, while a written 0 is
    // refused.
    template <typename T>
    T Get(const std::string& name, T fallback, T least, T most) {
        const T value = Get(name, fallback);
        if (Find(name) && (value < least || value > most)) {
            throw Error(fmt::format("`{}` must be from {} to {}", name, least, most));
        }
        return value;
    }

    std::string Text(const std::string& name) { return Get<std::string>(name, ""); }

    // Call this after the last read of an entry, as a field not looked up by then is an error. It
    // also catches fields that do not fit the kind, such as `step` beside `sox`, since ReadRecipe
    // looks for `step` under `notes` alone.
    void RejectOthers() const {
        for (const auto& field : _table) {
            const std::string name(field.first.str());
            if (!_asked.contains(name)) throw Error(fmt::format("unknown field `{}`", name));
        }
    }

private:
    toml::table _table;
    std::set<std::string> _asked;
};

toml::table ParseToml(const std::string& text) {
    try {
        return toml::parse(text);
    } catch (const toml::parse_error& error) {
        throw Error(fmt::format("line {}: {}", error.source().begin.line, error.description()));
    }
}

template <typename Read>
void ForEachEntry(const toml::table& table, Read read) {
    for (const auto& entry : table) {
        const std::string key(entry.first.str());
        try {
            Fields fields(entry.second);
            read(key, fields);
            fields.RejectOthers();
        } catch (const Error& error) {
            throw Error(key + ": " + error.what());
        }
    }
}

// An instrument may be a name or a number from 0 to 127. The fallback is worked out even when a
// number is given, so ProgramOfInstrument must go on knowing "marimba".
int ReadProgram(Fields& fields) {
    const toml::node* instrument = fields.Find("instrument");
    if (!instrument || !instrument->is_string())
        return fields.Get("instrument", *ProgramOfInstrument("marimba"), 0, 127);
    const auto program = ProgramOfInstrument(fields.Text("instrument"));
    if (!program) throw Error(fmt::format("unknown instrument \"{}\"", fields.Text("instrument")));
    return *program;
}

Recipe ReadRecipe(Fields& fields);

std::vector<Recipe> ReadLayers(const toml::node& list) {
    if (!list.is_array()) throw Error("`layers` must be a list");
    std::vector<Recipe> layers;
    for (const toml::node& node : *list.as_array()) {
        // A layer has its own reader, so its unknown fields must be refused here; ForEachEntry
        // checks just the outer entry.
        Fields fields(node);
        layers.push_back(ReadRecipe(fields));
        fields.RejectOthers();
    }
    return layers;
}

Recipe ReadRecipe(Fields& fields) {
    using Kind = Recipe::Kind;
    static const std::map<std::string, Kind> kKinds = {{"use", Kind::Use},
                                                       {"layers", Kind::Layers},
                                                       {"notes", Kind::Notes},
                                                       {"sox", Kind::Sox},
                                                       {"voice", Kind::Voice}};
    const auto given = [&](const auto& kind) { return fields.Find(kind.first) != nullptr; };
    // Counting looks up all the kinds and so marks them as asked for. RejectOthers would then let
    // a second kind pass, and this test is what refuses it.
    if (std::count_if(kKinds.begin(), kKinds.end(), given) != 1) {
        throw Error("needs exactly one of `use`, `layers`, `notes`, `sox` and `voice`");
    }
    const auto kind = std::find_if(kKinds.begin(), kKinds.end(), given);

    Recipe recipe;
    recipe.kind = kind->second;
    if (recipe.kind == Kind::Layers) {
        recipe.layers = ReadLayers(*fields.Find("layers"));
    } else {
        recipe.text = fields.Text(kind->first);
    }
    if (recipe.kind == Kind::Notes) {
        recipe.program = ReadProgram(fields);
        recipe.step = fields.Get("step", recipe.step, 0.01, 4.0);
    }
    if (fields.Find("length")) recipe.length = fields.Get("length", 0.0, 0.02, 30.0);
    recipe.speaker = fields.Text("speaker");
    recipe.pitch = fields.Get("pitch", 0.0, -36.0, 36.0);
    recipe.speed = fields.Get("speed", 1.0, 0.1, 10.0);
    recipe.every = fields.Get("every", 0.0, 0.005, 30.0);
    recipe.repeat = fields.Get("repeat", 0, 1, 200);
    recipe.scatter = fields.Get("scatter", 0.0, 0.0, 24.0);
    recipe.rise = fields.Get("rise", 0.0, -36.0, 36.0);
    recipe.at = fields.Get("at", 0.0, 0.0, 30.0);
    recipe.gain = fields.Get("gain", 0.0, -60.0, 24.0);
    if (recipe.repeat > 1 && recipe.every == 0) throw Error("`repeat` needs `every`");
    return recipe;
}

SoundRow ReadRow(Fields& fields, const std::string& key, const std::string& folder, const std::string& type) {
    SoundRow row;
    row.key = key;
    row.folder = folder;
    row.fileName = folder + "/" + key;
    row.type = type;
    row.delay = fields.Get("delay", 0.0, 0.0, 60.0);
    row.volume = fields.Get("volume", 1.0, 0.0, 1.0);
    return row;
}

void AddEffect(SoundFile& file, SoundRow row, const Recipe& recipe, int takes) {
    // ReadEffect has replaced one mark by now, so a brace still here belongs to a second mark or
    // an unknown one.
    if (row.key.find('{') != std::string::npos)
        throw Error("a key may hold one {baby} or {gender}, nothing else");
    // A key with a slash is the clip's whole path and gets no row in the table; a plain key goes
    // below the folder and gets one.
    const bool bareClip = row.key.find('/') != std::string::npos;
    const std::string name = bareClip ? row.key : row.folder + "/" + row.key;
    const bool gapless = row.type == "Bgm" || (row.loop && row.interval == 0);
    for (int take = 0; take < takes; ++take) {
        // With three takes, `tap` in the folder ui gives the clips ui/tap_take1 to ui/tap_take3,
        // shifted by 0, 1 and -1 semitones, and a single row with the file name ui/tap_take1~3.
        EffectClip clip{takes > 1 ? fmt::format("{}_take{}", name, take + 1) : name, recipe, row.type,
                        gapless};
        clip.recipe.pitch += kTakePitches.at(static_cast<std::size_t>(take));
        file.effects.push_back(std::move(clip));
    }
    row.fileName = takes > 1 ? fmt::format("{}_take1~{}", name, takes) : name;
    if (!bareClip) file.rows.push_back(std::move(row));
}

void ReadEffect(SoundFile& file, Fields& fields, SoundRow row, const RecipeLibrary& library) {
    Recipe recipe = ReadRecipe(fields);
    library.Describe(recipe);  // throws for names that the library lacks
    if (!std::set<std::string>{"Bgm", "Narration", "Effect", "UI"}.contains(row.type)) {
        throw Error("`type` must be Effect, UI, Narration or Bgm");
    }
    row.loop = fields.Get("loop", false);
    row.interval = fields.Get("interval", 0.0, 0.0, 60.0);
    // Defaults to 1 for loops and voices and to 3 otherwise. The range from -1 to 32 lets 0
    // through, so that is refused separately.
    row.overlap = fields.Get("overlap", row.loop || library.HasVoice(recipe) ? 1 : kDefaultOverlap, -1, 32);
    if (row.overlap == 0) throw Error("`overlap` cannot be 0");
    const int takes = fields.Get("takes", 1, 1, static_cast<int>(kTakePitches.size()));

    bool expanded = false;
    for (const Placeholder& placeholder : kPlaceholders) {
        const std::size_t at = row.key.find(placeholder.mark);
        if (at == std::string::npos) continue;
        // Copied afresh each round, since `row` must keep its mark for the next placeholder to
        // find.
        SoundRow own = row;
        own.key.replace(at, placeholder.mark.size(), placeholder.word);
        recipe.speaker = placeholder.speaker;
        AddEffect(file, own, recipe, takes);
        expanded = true;
    }
    if (!expanded) AddEffect(file, row, recipe, takes);
}

}  // namespace

RecipeLibrary ParseRecipeLibrary(const std::string& toml) {
    const toml::table root = ParseToml(toml);
    RecipeLibrary library;
    if (const toml::table* speakers = root["speakers"].as_table()) {
        ForEachEntry(*speakers, [&](const std::string& name, Fields& fields) {
            library.speakers[name] = {fields.Get("hertz", 400.0, 80.0, 800.0),
                                      fields.Get("formants", 1.0, 0.5, 1.6)};
        });
    }
    if (const toml::table* recipes = root["recipes"].as_table()) {
        ForEachEntry(*recipes, [&](const std::string& name, Fields& fields) {
            // Names under `use` are not looked up yet, as they may belong to an entry that is read
            // later.
            library.recipes[name] = ReadRecipe(fields);
        });
    }
    return library;
}

SoundFile ParseSounds(const std::string& toml, const std::string& folder, const RecipeLibrary& library) {
    toml::table root = ParseToml(toml);
    SoundFile file;
    if (const toml::array* includes = root["include"].as_array()) {
        for (const toml::node& include : *includes) file.includes.emplace_back(include.value_or(""));
        // This must go before the entries are read, or `include` would be taken for the key of a
        // sound.
        root.erase("include");
    }
    ForEachEntry(root, [&](const std::string& key, Fields& fields) {
        ReadEffect(file, fields, ReadRow(fields, key, folder, fields.Get<std::string>("type", "Effect")),
                   library);
    });
    return file;
}

SoundFile ParseNarration(const std::string& toml, const std::string& folder) {
    SoundFile file;
    ForEachEntry(ParseToml(toml), [&](const std::string& key, Fields& fields) {
        SoundRow row = ReadRow(fields, key, folder, "Narration");
        row.localize = true;
        // The line shares the row's file name, so that the table leads to the spoken clip. It is
        // copied here because the row is moved away below.
        NarrationLine line{key, row.fileName, {}};
        for (const Language& language : kLanguages) {
            const std::string name(language.name);
            line.texts[name] = fields.Text(name);
            // A language added to kLanguages therefore needs a text in each narration entry.
            if (line.texts[name].empty()) throw Error("there is no text in " + name);
        }
        file.rows.push_back(std::move(row));
        file.lines.push_back(std::move(line));
    });
    return file;
}

}  // namespace Bake
