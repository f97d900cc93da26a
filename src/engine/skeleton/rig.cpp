/*
 * Resolves a rig's clips into something that can be played, and merges one rig into another. Embed
 * copies a guest's parts and clips under new names but not yet usable pointers and times, so Link
 * must run after it. Link works out the blank pose and the twins, then passes the clips through
 * one Linker. That goes depth first, because a clip's length and events are computed from those of
 * its layers.
 */
#include "engine/skeleton/rig.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <fmt/core.h>

namespace Engine {
namespace {

constexpr float kDefaultLength = 1;

template <class Named>
int IndexByName(const std::vector<Named>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &Named::name);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

std::string TwinName(std::string name) {
    if (name.ends_with("_l")) {
        name.back() = 'r';
    } else if (name.ends_with("_r")) {
        name.back() = 'l';
    }
    return name;
}

/// Links each clip once, after the clips that it uses.
class Linker {
public:
    explicit Linker(Rig& rig) : _rig(rig) {}

    void Link(const std::string& name, Clip& clip, bool isAnimation) {
        // The order of these checks matters: a finished clip may be used again, while one that was
        // begun but not finished is still on the path that led here, which means a cycle.
        if (_done.contains(&clip)) return;
        if (!_begun.insert(&clip).second) throw RigError(fmt::format("\"{}\" uses itself", name));

        GatherLayers(clip, isAnimation);
        for (Layer& layer : clip.layers) Resolve(name, layer);
        clip.length = clip.statedLength.value_or(NaturalLength(clip));
        const bool moves = std::ranges::any_of(clip.tracks, &Keys::VariesOverClip, &Track::keys);
        // A clip with constant tracks and no other times keeps length 0, which Schedule takes as
        // nothing to repeat.
        if (clip.length <= 0 && (isAnimation || moves)) clip.length = kDefaultLength;

        clip.events = clip.ownEvents;
        for (Layer& layer : clip.layers) Schedule(layer, clip);
        std::ranges::stable_sort(clip.events, {}, &ClipEvent::time);
        // The events are sorted, so checking the last is enough. Schedule keeps the events of
        // layers within the clip, so the one named here is the clip's own, past a stated length.
        if (!clip.events.empty() && clip.events.back().time > clip.length) {
            throw RigError(fmt::format("\"{}\" ends before its event \"{}\"", name, clip.events.back().name));
        }

        clip.muted = 0;
        for (const std::string& muted : clip.mute) {
            const int index = IndexByName(_rig.always, muted);
            if (index >= 0) clip.muted |= 1u << index;
        }
        _done.insert(&clip);
    }

    void Resolve(const std::string& user, Layer& layer) {
        Rig::Clips& clips = layer.isAnimation ? _rig.animations : _rig.clips;
        const auto found = clips.find(layer.name);
        if (found == clips.end()) {
            throw RigError(fmt::format("\"{}\" uses the unknown {} \"{}\"", user,
                                       layer.isAnimation ? "animation" : "pose, face or motion", layer.name));
        }
        Link(layer.name, found->second, layer.isAnimation);
        // This points into the rig's own map, whose nodes stay put as others are added. In a
        // copied rig it still leads to the source, hence the need to link again.
        layer.clip = &found->second;
    }

private:
    void GatherLayers(Clip& clip, bool isAnimation) const {
        // A rig that extends another arrives with layers from the earlier linking, which would
        // otherwise be doubled.
        clip.layers.clear();
        const auto append = [&clip](const std::vector<Layer>& layers) {
            clip.layers.insert(clip.layers.end(), layers.begin(), layers.end());
        };
        // Layers that cover only a while, or only a guest, still need the default under them.
        const auto covers = [](const Layer& layer) {
            return layer.from == 0 && !layer.to && layer.name.find('.') == std::string::npos;
        };
        // Clips adopted from a guest carry its defaults in their motions. For other animations the
        // defaults go in ahead of their own layers, to lie under them.
        if (isAnimation && !clip.guestParts) {
            if (std::ranges::none_of(clip.pose, covers)) append(_rig.still.pose);
            if (std::ranges::none_of(clip.face, covers)) append(_rig.still.face);
        }
        for (const auto* layers : {&clip.play, &clip.pose, &clip.face, &clip.motions}) append(*layers);
    }

    static float NaturalLength(const Clip& clip) {
        float length = 0;
        for (const Track& track : clip.tracks) length = std::max(length, track.keys.End());
        for (const ClipEvent& event : clip.ownEvents) length = std::max(length, event.time);
        for (const Layer& layer : clip.layers) {
            // A clip of length 2 with times=3 and speed=2 spans 2 * 3 / 2 = 3, so with from=1 it
            // ends at 4 unless `to` says otherwise.
            const float span = layer.clip->length * layer.times.value_or(1) / layer.speed;
            length = std::max(length, layer.to.value_or(layer.from + span));
        }
        return length;
    }

    static void Schedule(Layer& layer, Clip& user) {
        layer.end = std::min(layer.to.value_or(user.length), user.length);
        layer.period = 0;
        const float window = layer.end - layer.from;
        const float length = layer.clip->length;
        if (window <= 0 || length <= 0) return;

        // Without `times`, the speed gives way so that whole cycles fill the window: a window of 5
        // over a length of 2 rounds 2.5 up to 3 cycles, each 5 / 3 long. The minimum of one cycle
        // keeps the next division from being by zero.
        const float cycles = layer.times.value_or(std::max(1.f, std::round(window * layer.speed / length)));
        layer.period = window / cycles;
        for (int cycle = 0; static_cast<float>(cycle) < cycles; ++cycle) {
            for (const ClipEvent& event : layer.clip->events) {
                const float phase = static_cast<float>(cycle) + event.time / length;
                // Sorted events allow the break. With 1.5 cycles, an event at 0.8 of the length
                // fires at phase 0.8 and is dropped at 1.8.
                if (phase > cycles) break;
                user.events.push_back({std::min(layer.from + phase * layer.period, layer.end), event.name});
            }
        }
    }

    Rig& _rig;
    std::set<const Clip*> _begun;
    std::set<const Clip*> _done;
};

}  // namespace

int Part::FindAttachment(std::string_view attachment) const {
    return IndexByName(attachments, attachment);
}

int Rig::FindPart(std::string_view name) const {
    return IndexByName(parts, name);
}

const Clip* Rig::FindAnimation(std::string_view name) const {
    const auto found = animations.find(name);
    return found == animations.end() ? nullptr : &found->second;
}

// `guest` must be linked already, since its clips are adopted through their `layers`.
void Rig::Embed(const Rig& guest, int host) {
    const std::string prefix = parts[host].name + ".";
    const int first = static_cast<int>(parts.size());
    parts[host].host = true;
    if (skins.empty()) skins = guest.skins;

    for (Part part : guest.parts) {
        part.name.insert(0, prefix);
        // With host 2 and 5 parts so far, the guest's root gets parent 2, and a child of its part
        // 0 gets parent 5.
        part.parent = part.parent < 0 ? host : part.parent + first;
        parts.push_back(std::move(part));
    }
    for (Layer layer : guest.always) {
        layer.name.insert(0, prefix);
        always.push_back(std::move(layer));
    }

    const auto adopt = [&](Clip clip) {
        // The linked layers hold the guest's default pose and face already.
        clip.play = clip.pose = clip.face = {};
        clip.motions = clip.layers;
        for (Layer& layer : clip.motions) layer.name.insert(0, prefix);
        for (std::string& name : clip.mute) name.insert(0, prefix);
        for (Track& track : clip.tracks) track.part += first;
        clip.guestParts = {first, static_cast<int>(parts.size())};
        return clip;
    };
    const Track reveal{host, Channel::Alpha, Keys::Timed({{.value = 1}}), true};
    for (const auto& [name, clip] : guest.clips) {
        Clip& adopted = clips[prefix + name] = adopt(clip);
        // The guest's `always` clips must not reveal the host, or it would show with no other clip
        // of the guest in use.
        if (IndexByName(guest.always, name) < 0) adopted.tracks.push_back(reveal);
    }
    for (const auto& [name, clip] : guest.animations) {
        (animations[prefix + name] = adopt(clip)).tracks.push_back(reveal);
    }
}

void Rig::Link() {
    blank.assign(parts.size(), {});
    for (int i = 0; i < std::ssize(parts); ++i) {
        const int twin = FindPart(TwinName(parts[i].name));
        parts[i].twin = twin < 0 ? i : twin;
        if (parts[i].host) blank[i][Channel::Alpha] = 0;
    }

    Linker linker(*this);
    for (auto& [name, clip] : clips) linker.Link(name, clip, false);
    for (auto& [name, clip] : animations) linker.Link(name, clip, true);
    linker.Link("the rig", still, false);
    for (Layer& layer : always) linker.Resolve("always", layer);
}

std::string WithSkin(std::string text, std::string_view skin) {
    constexpr std::string_view kMark = "{skin}";
    const std::size_t at = text.find(kMark);
    if (at != std::string::npos) text.replace(at, kMark.size(), skin);
    return text;
}

}  // namespace Engine
