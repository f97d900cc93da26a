/*
 * Reads the TOML text of a rig into parts and clips that are still unlinked. A Reader first takes
 * what the rest depends on: the rig it extends, which overwrites everything, then the skins, then
 * the parts; the other sections follow in the order of the file. ForEach walks the tables and
 * gives an error its line and key. Layers are kept by name, so a clip may use one that comes
 * later, while a part, a skin or the animation named by `like` must be known by then. Other rigs
 * come from the library, which may call back into this code.
 */
#include "engine/skeleton/rig_reader.h"

#include <algorithm>

#include <fmt/core.h>
#include <toml++/toml.h>

#include "engine/skeleton/rig_library.h"
#include "engine/skeleton/rig_syntax.h"

namespace Engine {
namespace {

using RigSyntax::ChannelsNamed;
using Value = toml::node;

/// A `RigError` that already tells its line.
struct PlacedError : RigError {
    PlacedError(const toml::source_region& place, std::string_view what)
        : RigError(fmt::format("line {}: {}", place.begin.line, what)) {}
};

template <class T>
T As(const Value& node, std::string_view expected) {
    if (const auto value = node.value<T>()) return *value;
    throw RigError(fmt::format("expected {}", expected));
}

std::string Text(const Value& node) {
    return As<std::string>(node, "a string");
}

float Number(const Value& node) {
    return static_cast<float>(As<double>(node, "a number"));
}

/// The items of a list, or a single item.
template <class Read>
auto List(const Value& node, Read read) {
    // A bare value counts as a list of one, so `pose = "idle"` and `pose = ["idle"]` read alike;
    // an empty list gives no items.
    if (!node.is_array()) return std::vector{read(node)};
    std::vector<decltype(read(node))> items;
    for (const Value& item : *node.as_array()) items.push_back(read(item));
    return items;
}

std::vector<Layer> Layers(const Value& node) {
    return List(node, [](const Value& item) { return RigSyntax::ReadLayer(Text(item)); });
}

/// Visits a table in the order of the file.
void ForEach(const Value& node, const std::function<void(const std::string&, const Value&)>& visit) {
    if (!node.is_table()) throw RigError("expected a table");
    std::vector<std::pair<const toml::key*, const Value*>> entries;
    // A toml++ table iterates by key, not by place, yet `like` and `parent` may name only what is
    // already read, so the entries are sorted by where their keys begin.
    for (const auto& [key, value] : *node.as_table()) entries.emplace_back(&key, &value);
    std::ranges::sort(entries,
                      [](auto a, auto b) { return a.first->source().begin < b.first->source().begin; });

    for (const auto& [key, value] : entries) {
        try {
            visit(std::string(key->str()), *value);
        } catch (const PlacedError&) {
            // The innermost field has already given its line; the tables around it must not add
            // theirs.
            throw;
        } catch (const RigError& error) {
            throw PlacedError(key->source(), fmt::format("{}: {}", key->str(), error.what()));
        }
    }
}

class Reader {
public:
    Reader(std::string folder, RigLibrary& library, Rig& rig)
        : _folder(std::move(folder)), _library(library), _rig(rig) {}

    void Read(const toml::table& file) {
        if (const Value* base = file.get("extend")) _rig = *_library.Get(Text(*base));
        // Embed takes over a guest's skins when there are none yet, so the rig's own must be set
        // before its parts are read.
        if (const Value* skins = file.get("skins")) _rig.skins = List(*skins, Text);
        if (const Value* parts = file.get("parts")) {
            ForEach(*parts, [this](const std::string& name, const Value& part) { ReadPart(name, part); });
        }
        ForEach(file, [this](const std::string& key, const Value& value) { ReadSection(key, value); });
    }

private:
    void ReadSection(const std::string& key, const Value& value) {
        if (key == "poses" || key == "faces" || key == "motions") {
            ForEach(value, [&](const std::string& name, const Value& clip) {
                // Tracks of poses and faces replace what lies under them; those of motions combine
                // with it. An inherited or embedded clip of the same name is replaced whole.
                _rig.clips[name] = ReadClip(clip, key != "motions");
            });
        } else if (key == "animations") {
            ForEach(value, [this](const std::string& name, const Value& clip) { ReadAnimation(name, clip); });
        } else if (key == "pose") {
            _rig.still.pose = Layers(value);
        } else if (key == "face") {
            _rig.still.face = Layers(value);
        } else if (key == "always") {
            _rig.always = Layers(value);
        } else if (key == "mix") {
            _rig.mix = Number(value);
        } else if (key == "variant") {
            for (Part& part : _rig.parts) {
                if (part.name.find('.') == std::string::npos) part.variant = Text(value);
            }
        } else if (key != "extend" && key != "skins" && key != "parts") {
            throw RigError("unknown field");
        }
    }

    void ReadPart(const std::string& name, const Value& fields) {
        // A known name changes that part in place, so its index, which tracks and children hold,
        // stays valid.
        int index = _rig.FindPart(name);
        if (index < 0) {
            index = static_cast<int>(_rig.parts.size());
            _rig.parts.push_back({.name = name});
        }
        // Pictures go first, so that `show` finds the attachments whatever the order of the
        // fields; else Shown would add one of its own.
        ForEach(fields, [&](const std::string& key, const Value& value) {
            if (key == "pictures") ReadPictures(index, value, (*fields.as_table())["prefix"].value_or(""));
        });
        ForEach(fields,
                [&](const std::string& key, const Value& value) { ReadPartField(index, key, value); });
    }

    void ReadPartField(int index, const std::string& key, const Value& value) {
        Part& part = _rig.parts[index];
        if (key == "parent") {
            part.parent = _rig.FindPart(Text(value));
            // The parent must have the lower index, so that a single pass over the parts meets it
            // before its children. An inherited part therefore can't be moved under one that this
            // file adds.
            if (part.parent < 0 || part.parent >= index) throw RigError("no such part above this one");
        } else if (key == "flip") {
            part.flip = As<bool>(value, "true or false");
        } else if (key == "rig") {
            // Embed adds to `parts`, which may move them in memory, so `part` must not be used
            // after this.
            _rig.Embed(*_library.Get(Text(value)), index);
        } else if (key == "show") {
            part.rest[Channel::Show] = Shown(index, Text(value));
        } else if (key != "pictures" && key != "prefix") {
            const auto channels = ChannelsNamed(key);
            if (channels.empty()) throw RigError("unknown field");
            for (Channel channel : channels) part.rest[channel] = Number(value);
        }
    }

    void ReadPictures(int part, const Value& pictures, const std::string& prefix) {
        if (pictures.is_table()) {
            ForEach(pictures,
                    [&](const std::string& name, const Value& value) { Attach(part, name, Text(value)); });
        } else {
            // With the prefix "eye_" and the folder "cat", "open" becomes the attachment "open"
            // with the picture "cat/eye_open". The table form gives its pictures without the
            // prefix.
            for (const std::string& name : List(pictures, Text)) Attach(part, name, prefix + name);
        }
    }

    int Attach(int index, const std::string& name, const std::string& picture) {
        Part& part = _rig.parts[index];
        // A known attachment keeps its index and gets a new picture, so inherited tracks that show
        // it by index stay right.
        if (part.FindAttachment(name) < 0) part.attachments.push_back({name});
        const int attachment = part.FindAttachment(name);
        const bool hasFolder = picture.find('/') != std::string::npos;
        part.attachments[attachment].picture = hasFolder ? picture : _folder + "/" + picture;
        return attachment;
    }

    float Shown(int part, const std::string& name) {
        if (name.empty()) return kShowNothing;
        if (name == "_") return kShowUnchanged;
        const int known = _rig.parts[part].FindAttachment(name);
        return static_cast<float>(known >= 0 ? known : Attach(part, name, name));
    }

    void ReadAnimation(const std::string& name, const Value& fields) {
        Clip clip = ReadClip(fields, false);
        if (WithSkin(name, "") == name) {
            _rig.animations[name] = std::move(clip);
            return;
        }
        // With the skins red and blue, "run_{skin}" gives "run_red" and "run_blue", each bound to
        // its skin. Without skins it gives no animation.
        for (const std::string& skin : _rig.skins) (_rig.animations[WithSkin(name, skin)] = clip).skin = skin;
    }

    Clip ReadClip(const Value& fields, bool replaces) {
        Clip clip;
        // The model is copied in a pass of its own, since copying it later would wipe the fields
        // read before it.
        ForEach(fields, [&](const std::string& key, const Value& value) {
            if (key != "like") return;
            const Clip* model = _rig.FindAnimation(Text(value));
            if (!model) throw RigError("no such animation above this one");
            clip = *model;
        });
        ForEach(fields, [&](const std::string& key, const Value& value) {
            if (key == "events") {
                ForEach(value, [&clip](const std::string& name, const Value& times) {
                    // Events, motions and tracks add to those of the model, where the other fields
                    // replace theirs.
                    for (float time : List(times, Number)) clip.ownEvents.push_back({time, name});
                });
            } else if (value.is_table()) {
                ReadTracks(key, value, replaces, clip);
            } else if (key != "like") {
                ReadClipField(key, value, clip);
            }
        });
        return clip;
    }

    void ReadClipField(const std::string& key, const Value& value, Clip& clip) const {
        if (key == "play") {
            clip.play = Layers(value);
            for (Layer& layer : clip.play) layer.isAnimation = true;
        } else if (key == "pose") {
            clip.pose = Layers(value);
        } else if (key == "face") {
            clip.face = Layers(value);
        } else if (key == "motions") {
            std::ranges::move(Layers(value), std::back_inserter(clip.motions));
        } else if (key == "length") {
            clip.statedLength = Number(value);
            if (*clip.statedLength <= 0) throw RigError("must be above 0");
        } else if (key == "mute") {
            clip.mute = List(value, Text);
        } else if (key == "mix") {
            clip.mix = Number(value);
        } else if (key == "skin") {
            clip.skin = Text(value);
            if (std::ranges::count(_rig.skins, clip.skin) == 0) throw RigError("no such skin");
        } else {
            throw RigError("unknown field");
        }
    }

    void ReadTracks(const std::string& target, const Value& fields, bool replaces, Clip& clip) {
        ForEach(fields, [&](const std::string& key, const Value& value) {
            // Guest parts have dots in their names, which TOML reads as nested tables:
            // `head.eye_l.rot` arrives as `head`, then `eye_l`, and is joined again to
            // "head.eye_l".
            if (value.is_table()) return ReadTracks(target + "." + key, value, replaces, clip);
            const auto channels = ChannelsNamed(key);
            if (channels.empty()) throw RigError("unknown channel");
            for (int part : PartsNamed(target)) {
                for (Channel channel : channels) {
                    // The keys are read anew for each part, because one attachment name can have
                    // different indices in the two parts of a pair.
                    clip.tracks.push_back({part, channel, ReadKeys(part, channel, value), replaces});
                }
            }
        });
    }

    std::vector<int> PartsNamed(const std::string& name) const {
        // An exact name wins. Otherwise "arm" means both "arm_l" and "arm_r", and one without the
        // other is an error.
        if (const int part = _rig.FindPart(name); part >= 0) return {part};
        std::vector pair{_rig.FindPart(name + "_l"), _rig.FindPart(name + "_r")};
        if (std::ranges::min(pair) < 0) throw RigError(fmt::format("there is no part \"{}\"", name));
        return pair;
    }

    Keys ReadKeys(int part, Channel channel, const Value& keys) {
        const auto fromWord = [&](std::string_view word) {
            return channel == Channel::Show ? Shown(part, std::string(word)) : RigSyntax::Number(word);
        };
        if (keys.is_string()) return RigSyntax::ReadKeys(Text(keys), channel, fromWord);

        const auto values = List(keys, [&](const Value& item) {
            return channel == Channel::Show ? fromWord(Text(item)) : Number(item);
        });
        if (values.empty()) throw RigError("expected at least one key");
        return Keys::Spread(values, RigSyntax::IsStepped(channel));
    }

    std::string _folder;
    RigLibrary& _library;
    Rig& _rig;
};

}  // namespace

void ReadRig(std::string_view source, const std::string& folder, RigLibrary& library, Rig& rig) {
    try {
        Reader(folder, library, rig).Read(toml::parse(source));
    } catch (const toml::parse_error& error) {
        // RigLibrary::Add catches RigError alone; a parse error that got past it would leave its
        // null entry behind, and the rig would then seem to include itself.
        throw PlacedError(error.source(), error.description());
    }
}

}  // namespace Engine
