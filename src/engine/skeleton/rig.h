#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/skeleton/keys.h"

namespace Engine {

/// What is wrong with a rig's source.
struct RigError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What keys can change. Scales, girth and alpha multiply a part's rest value; places and turns add to it.
enum class Channel { X, Y, Rotation, ScaleX, ScaleY, Girth, Alpha, Depth, Show };

constexpr bool Multiplies(Channel channel) {
    return channel >= Channel::ScaleX && channel <= Channel::Alpha;
}

/// The values of `Channel::Show` that are not the index of an attachment.
constexpr int kShowNothing = -1;
constexpr int kShowUnchanged = -2;

/// A value for each channel of one part.
struct PartState {
    std::array<float, 9> values{0, 0, 0, 1, 1, 1, 1, 0, kShowUnchanged};

    float& operator[](Channel channel) { return values[static_cast<std::size_t>(channel)]; }
    float operator[](Channel channel) const { return values[static_cast<std::size_t>(channel)]; }
};

/// How each part of a rig departs from its rest values.
using Pose = std::vector<PartState>;

struct Attachment {
    std::string name;
    std::string picture;
};

/// A bone and the slot on it. A part comes after its parent.
struct Part {
    std::string name;
    int parent = -1;
    bool flip = false;
    PartState rest;
    std::vector<Attachment> attachments;
    /// The variant of its pictures, whatever the skin.
    std::string variant;
    /// It carries another rig, and is hidden until a clip of that rig is used.
    bool host = false;
    /// Its counterpart on the other side, or itself.
    int twin = -1;

    int FindAttachment(std::string_view attachment) const;
};

struct Track {
    int part;
    Channel channel;
    Keys keys;
    /// Takes the place of what lies under it, where others combine with that.
    bool replaces;
};

struct Clip;

/// The use of one clip in another.
struct Layer {
    std::string name;
    float from = 0;
    std::optional<float> to;
    float fade = 0.15f;
    float amount = 1;
    float speed = 1;
    std::optional<float> times;
    bool mirror = false;

    // Set by linking.
    const Clip* clip = nullptr;
    bool isAnimation = false;
    float end = 0;
    float period = 0;
};

struct ClipEvent {
    float time;
    std::string name;
};

/// A pose, a face, a motion or an animation.
struct Clip {
    std::vector<Layer> play, pose, face, motions;
    std::vector<Track> tracks;
    std::vector<ClipEvent> ownEvents;
    std::vector<std::string> mute;
    std::optional<float> statedLength;
    std::optional<float> mix;
    std::string skin;
    /// For a clip of a guest rig: that rig's parts, as first and past the last.
    std::optional<std::pair<int, int>> guestParts;

    // Set by linking.
    std::vector<Layer> layers;
    /// With those of its layers, by time.
    std::vector<ClipEvent> events;
    float length = 0;
    /// A bit for each of the rig's `always` layers.
    std::uint32_t muted = 0;
};

/// The parts and clips of a `.rig.toml` file, with all that it inherits. See docs/animation.md.
struct Rig {
    using Clips = std::map<std::string, Clip, std::less<>>;

    std::vector<std::string> skins;
    std::vector<Part> parts;
    /// Poses, faces and motions.
    Clips clips;
    Clips animations;
    /// Shown while no animation is; its pose and face are the defaults of every animation.
    Clip still;
    std::vector<Layer> always;
    float mix = 0.18f;
    /// What every clip starts from. Set by linking.
    Pose blank;

    int FindPart(std::string_view name) const;
    const Clip* FindAnimation(std::string_view name) const;

    /// Brings `guest` in below the part `host`, whose name goes before all of the guest's names.
    void Embed(const Rig& guest, int host);
    /// Resolves the names and times of all layers. A copy must be linked again. Throws `RigError`.
    void Link();
};

/// `text` with `skin` in place of "{skin}".
std::string WithSkin(std::string text, std::string_view skin);

}  // namespace Engine
