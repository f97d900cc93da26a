/*
 * Loads particle effects by name from the effects.toml of their folder, and keeps both the parsed
 * files and the finished effects in a service. ParticleEffect::Find asks EffectLibrary, which
 * hands the effect's table to ReadEffect; Fields reads it key by key through the Parse overload
 * that fits the value. Any fault in an effect is thrown as a runtime_error, logged once in
 * EffectLibrary::Find, and leaves the effect missing for as long as the library lives.
 */
#include "engine/particles/particle_effect.h"

#include <map>
#include <set>
#include <stdexcept>

#include <toml++/toml.h>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/report.h"

namespace Engine {
namespace {

using Range = ParticleEffect::Range;

template <class T>
void Parse(const toml::node& node, T& value) {
    const std::optional<T> parsed = node.value<T>();
    // The messages thrown by Parse are only the end of a sentence; Fields::Read puts the key in
    // front, as in "rate has the wrong type".
    if (!parsed) throw std::runtime_error("has the wrong type");
    value = *parsed;
}

void Parse(const toml::node& node, Color& color) {
    const std::string text = node.value_or("");
    // A value that is not a string has become "" and fails on its length. The digit check also
    // keeps stoul from throwing an invalid_argument, which is no runtime_error and would get past
    // the handlers here. "#ffd84d" yields 0xffd84d.
    if (text.size() != 7 || text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
        throw std::runtime_error("is not like \"#ffd84d\"");
    }
    color = Color::Hex(std::stoul(text.substr(1), nullptr, 16));
}

/// A single value stands for a list of one.
template <class T>
void Parse(const toml::node& node, std::vector<T>& values) {
    // The list may hold inherited values; an effect's own list replaces them and does not add to
    // them.
    values.clear();
    if (const toml::array* list = node.as_array()) {
        for (const toml::node& item : *list) Parse(item, values.emplace_back());
    } else {
        Parse(node, values.emplace_back());
    }
}

void Parse(const toml::node& node, Vec2& pair) {
    std::vector<float> numbers;
    Parse(node, numbers);
    if (numbers.empty() || numbers.size() > 2) throw std::runtime_error("takes one or two numbers");
    // A single number is both front and back, so 3 gives {3, 3} and [1, 2] gives {1, 2}.
    pair = {numbers.front(), numbers.back()};
}

/// Reads the keys of one effect, and notices those that nobody asked for.
class Fields {
public:
    explicit Fields(const toml::table& table) : _table(table) {}

    // Returns whether the key was there. An absent key leaves the value as it was, which is how
    // defaults and inherited values survive, but it still counts as known.
    template <class T>
    bool Read(const std::string& key, T& value) {
        _known.insert(key);
        const toml::node* node = _table.get(key);
        try {
            if (node) Parse(*node, value);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(key + " " + error.what());
        }
        return node;
    }

    void ReadPixels(const std::string& key, auto& value) {
        // Converts only what was just read: an inherited or default value is in units already and
        // would be divided a second time.
        if (Read(key, value)) value /= kPixelsPerUnit;
    }

    void ReadRange(const std::string& key, Range& range, float scale = 1) {
        if (Vec2 pair{0}; Read(key, pair)) range = {pair.x * scale, pair.y * scale};
    }

    // Has to come after all the reads, since it goes by the keys that they recorded. A key that
    // ReadEffect does not read makes the whole effect fail.
    void RejectUnknown() const {
        for (const auto& entry : _table) {
            const std::string key(entry.first.str());
            if (!_known.contains(key)) throw std::runtime_error("unknown key " + key);
        }
    }

private:
    // Only a reference, so the table must outlive this object.
    const toml::table& _table;
    std::set<std::string> _known;
};

ParticleEffect ReadEffect(const toml::table& table, const std::string& folder) {
    // A bare name belongs to the effect's own folder: in "fx", "spark" means "fx/spark", while
    // "other/spark" stays as it is.
    const auto fullName = [&](const std::string& name) {
        return name.find('/') == std::string::npos ? folder + "/" + name : name;
    };
    Fields fields(table);
    ParticleEffect effect;
    if (std::string like; fields.Read("like", like)) {
        // The model is copied before the other keys are read, so that they override it. If it
        // cannot be found, the effect goes on from the defaults.
        if (const ParticleEffect* model = ParticleEffect::Find(fullName(like))) effect = *model;
    }
    fields.Read("with", effect.with);
    // Inherited names have been completed already and contain a slash, so they still point to the
    // folder of the effect they came from.
    for (std::string& name : effect.with) name = fullName(name);
    fields.Read("pictures", effect.pictures);
    fields.Read("colors", effect.colors);
    fields.Read("burst", effect.burst);
    fields.Read("rate", effect.rate);
    fields.Read("duration", effect.duration);
    fields.Read("delay", effect.delay);
    fields.Read("loop", effect.loop);
    fields.ReadRange("lifetime", effect.lifetime);
    fields.ReadPixels("offset", effect.offset);
    fields.ReadPixels("radius", effect.radius);
    fields.ReadPixels("box", effect.box);
    fields.Read("direction", effect.direction);
    fields.Read("spread", effect.spread);
    fields.ReadRange("speed", effect.speed, 1 / kPixelsPerUnit);
    fields.ReadPixels("gravity", effect.gravity);
    fields.Read("drag", effect.drag);
    fields.ReadPixels("sway", effect.sway);
    fields.ReadRange("size", effect.size);
    fields.Read("grow", effect.grow);
    fields.Read("fade", effect.fade);
    fields.ReadRange("rotation", effect.rotation);
    fields.ReadRange("spin", effect.spin);
    fields.Read("align", effect.align);
    fields.Read("follow", effect.follow);
    fields.Read("additive", effect.additive);
    fields.RejectUnknown();

    if (effect.duration <= 0 || effect.lifetime.low <= 0) throw std::runtime_error("times must be above 0");
    if (effect.colors.empty() || effect.grow.empty() || effect.fade.empty())
        throw std::runtime_error("empty list");
    // An effect with neither burst nor rate needs no pictures, as when it only names others in
    // `with`.
    if (effect.pictures.empty() && effect.burst + effect.rate > 0) throw std::runtime_error("no pictures");
    return effect;
}

class EffectLibrary : public Service {
public:
    const toml::table& File(const std::string& folder) {
        // The returned reference stays good while a `like` loads further folders, because a map
        // does not move its entries.
        const auto [entry, isNew] = _files.try_emplace(folder);
        try {
            if (isNew) entry->second = toml::parse_file((Paths::Assets() / folder / "effects.toml").string());
        } catch (const toml::parse_error& error) {
            // The empty table stays in the map, so a broken file is parsed and logged once, and
            // its effects are then simply missing.
            Log::Error("{}/effects.toml: {}", folder, error.description());
        }
        return entry->second;
    }

    const ParticleEffect* Find(const std::string& name) {
        // The empty entry also ends a circle of effects that are `like` each other.
        const auto [entry, isNew] = _effects.try_emplace(name);
        // Splits at the last slash: "fx/fire/spark" is the key "spark" in the folder "fx/fire". A
        // name without a slash is never looked up in a file.
        const std::size_t slash = name.rfind('/');
        if (isNew && slash != std::string::npos) {
            const std::string folder = name.substr(0, slash);
            try {
                const toml::table* table = File(folder)[name.substr(slash + 1)].as_table();
                if (table) entry->second = ReadEffect(*table, folder);
            } catch (const std::runtime_error& error) {
                Log::Error("{}/effects.toml: {}: {}", folder, name, error.what());
            }
        }
        if (!entry->second) ReportMissing("effect", name);
        // Callers may keep the pointer as long as the library lives: entries are never erased, and
        // one that has been filled is not written again.
        return entry->second ? &*entry->second : nullptr;
    }

private:
    std::map<std::string, toml::table> _files;
    std::map<std::string, std::optional<ParticleEffect>> _effects;
};

}  // namespace

const ParticleEffect* ParticleEffect::Find(const std::string& name) {
    return Use<EffectLibrary>().Find(name);
}

// Lists the file's top-level keys without reading the effects, so Find may still return null for
// one of these names.
std::vector<std::string> ParticleEffect::NamesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : Use<EffectLibrary>().File(folder)) {
        names.push_back(folder + "/" + std::string(entry.first.str()));
    }
    return names;
}

}  // namespace Engine
