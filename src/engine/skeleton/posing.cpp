/*
 * Turns a clip and a time into a pose, which holds the channel values of each part of a rig. A
 * `Poser` starts from the blank pose and applies the clip: first its layers, which are clips
 * blended in by strength and may have layers themselves, then its own tracks on top. The layers in
 * `rig.always` follow on a clock of their own, unless muted. `CrossFade` then eases over from an
 * earlier pose, and `FindPicture` chooses the sprite for an attachment.
 */
#include "engine/skeleton/posing.h"

#include "engine/core/math.h"

namespace Engine {
namespace {

constexpr std::array kSmoothChannels{Channel::X,      Channel::Y,     Channel::Rotation, Channel::ScaleX,
                                     Channel::ScaleY, Channel::Girth, Channel::Alpha};

// Tracks on the same channel stack by adding or multiplying unless one replaces. `Show` picks a
// picture, so it is set outright, and `kShowUnchanged` keeps what lower layers chose.
void Write(PartState& state, Channel channel, float value, bool replaces) {
    float& current = state[channel];
    if (channel == Channel::Show) {
        if (value != kShowUnchanged) current = value;
    } else if (replaces) {
        current = value;
    } else {
        current = Multiplies(channel) ? current * value : current + value;
    }
}

/// How far a layer has faded in at `time`, from 0 to 1.
float Presence(const Layer& layer, float time, float userLength) {
    const auto ramp = [&layer](float inside) {
        if (layer.fade <= 0) return inside >= 0 ? 1.f : 0.f;
        return glm::smoothstep(0.f, layer.fade, inside);
    };
    // A whole animation lingers under the one that fades in after it.
    const float end = layer.isAnimation ? layer.end + 2 * layer.fade : layer.end;
    // There is no ramp at an edge shared with the clip, so a layer from 0 is fully there at once.
    // With `from` 1, `fade` 0.5 and time 1.25 the first ramp gives 0.5.
    return (layer.from > 0 ? ramp(time - layer.from) : 1) * (layer.end < userLength ? ramp(end - time) : 1);
}

float TimeInLayer(const Layer& layer, float time) {
    if (layer.period <= 0) return 0;
    // The clamp holds a layer on its last moment while it lingers past its end. For a layer from 0
    // to 2 with period 1, time 1.5 gives half the clip's length and time 2 all of it, not 0.
    const float cycles = (std::clamp(time, layer.from, layer.end) - layer.from) / layer.period;
    // The very end belongs to the last cycle, not to the start of one more.
    const float finished = std::max(0.f, std::ceil(cycles - 1e-4f) - 1);
    return (cycles - finished) * layer.clip->length;
}

class Poser {
public:
    explicit Poser(const Rig& rig) : pose(rig.blank), _rig(rig) {}

    void Apply(const Clip& clip, float time, bool mirror) {
        for (const Layer& layer : clip.layers) {
            const float presence = Presence(layer, time, clip.length);
            if (presence > 0) Apply(layer, TimeInLayer(layer, time), presence, mirror);
        }
        // Tracks come after the layers, so a replacing track overrides them and the others build
        // on their result.
        for (const Track& track : clip.tracks) Apply(track, track.keys.At(time, clip.length), mirror);
        muted |= clip.muted;
    }

    // Applies the layer's clip at full strength to the current pose, then blends back towards a
    // copy taken before. A layer at full presence and amount needs no blending and skips the copy.
    void Apply(const Layer& layer, float time, float presence, bool mirror) {
        const float weight = presence * layer.amount;
        const bool partial = presence < 1 || layer.amount != 1;
        const Pose under = partial ? pose : Pose();
        const std::uint32_t mutedUnder = muted;

        // An animation covers what lies below instead of adding to it, so its parts start out
        // blank.
        if (layer.isAnimation) Reset(*layer.clip);
        // A mirrored layer inside a mirrored clip comes out unmirrored.
        Apply(*layer.clip, time, mirror != layer.mirror);
        if (!partial) return;

        // Depth, picture and muting can't be blended. They switch over when presence reaches one
        // half, whatever the layer's amount.
        const bool faint = presence < 0.5f;
        if (faint) muted = mutedUnder;
        for (std::size_t i = 0; i < pose.size(); ++i) {
            for (Channel channel : kSmoothChannels) {
                pose[i][channel] = Lerp(under[i][channel], pose[i][channel], weight);
            }
            if (!faint) continue;
            for (Channel channel : {Channel::Depth, Channel::Show}) pose[i][channel] = under[i][channel];
        }
    }

    Pose pose;
    std::uint32_t muted = 0;

private:
    void Apply(const Track& track, float value, bool mirror) {
        const int part = mirror ? _rig.parts[track.part].twin : track.part;
        // Twins are flipped, so they take each other's numbers as they are.
        const bool sideways = track.channel == Channel::X || track.channel == Channel::Rotation;
        // A part that is its own twin has no other side to swap with, so an X of 5 becomes -5.
        if (mirror && sideways && part == track.part) value = -value;
        // Attachments are numbered per part, so the index is translated through the name: number 2
        // here may be number 0 on the twin. Negative values are no index and pass unchanged.
        if (part != track.part && track.channel == Channel::Show && value >= 0) {
            const Attachment& shown = _rig.parts[track.part].attachments[static_cast<std::size_t>(value)];
            value = static_cast<float>(_rig.parts[part].FindAttachment(shown.name));
        }
        Write(pose[part], track.channel, value, track.replaces);
    }

    void Reset(const Clip& animation) {
        // The range excludes its end. With `guestParts`, the other parts keep their pose from the
        // layers below.
        const auto [first, end] = animation.guestParts.value_or(std::pair(0, static_cast<int>(pose.size())));
        std::copy(_rig.blank.begin() + first, _rig.blank.begin() + end, pose.begin() + first);
    }

    const Rig& _rig;
};

}  // namespace

Pose PoseAt(const Rig& rig, const Clip& clip, float time, double clock) {
    Poser poser(rig);
    poser.Apply(clip, time, false);
    for (std::size_t i = 0; i < rig.always.size(); ++i) {
        const Layer& layer = rig.always[i];
        // Bit i belongs to `rig.always[i]`, so a value of 4 silences the third layer. A layer
        // applied here can itself mute later ones.
        if (poser.muted >> i & 1) continue;
        // The remainder is taken in double and only then narrowed, so motion stays smooth however
        // long the clock has run.
        const double phase = layer.clip->length > 0 ? std::fmod(clock * layer.speed, layer.clip->length) : 0;
        poser.Apply(layer, static_cast<float>(phase), 1, false);
    }
    // A member is not moved implicitly on return; without the move the pose would be copied.
    return std::move(poser.pose);
}

// Progress 0 shows the earlier pose and 1 leaves `pose` as it is. Both must have the same number
// of parts. Depth and picture are those of the new pose from the start.
void CrossFade(const Pose& earlier, float progress, Pose& pose) {
    const float remaining = 1 - glm::smoothstep(0.f, 1.f, progress);
    for (std::size_t i = 0; i < pose.size(); ++i) {
        // A part that changes its picture has nothing to fade from but its place.
        const bool appears = earlier[i][Channel::Show] != pose[i][Channel::Show];
        for (Channel channel : kSmoothChannels) {
            if (appears && channel == Channel::Alpha) continue;
            const float from = earlier[i][channel];
            float& to = pose[i][channel];
            // Rotation takes the short way round: from 350 to 10 degrees it turns by 20, not back
            // by 340.
            to += remaining * (channel == Channel::Rotation ? DeltaAngle(to, from) : from - to);
        }
    }
}

// A part's own variant takes precedence over the skin. For a picture "arm" and "dano+sailor" the
// order is "arm@dano+sailor", "arm@sailor", "arm@dano" and finally plain "arm".
Sprite FindPicture(const Part& part, const Attachment& attachment, const std::string& skin) {
    const std::string name = WithSkin(attachment.picture, skin);
    const std::string wanted = part.variant.empty() ? skin : part.variant;
    if (const Sprite variant = Sprite::FindOptional(name + "@" + wanted)) return variant;
    // A skin "dano+sailor" is the skin "dano" in the clothes "sailor": their pictures first, then its own.
    if (const std::size_t plus = wanted.find('+'); plus != std::string::npos) {
        if (const Sprite worn = Sprite::FindOptional(name + "@" + wanted.substr(plus + 1))) return worn;
        if (const Sprite own = Sprite::FindOptional(name + "@" + wanted.substr(0, plus))) return own;
    }
    return Sprite::FindOptional(name);
}

}  // namespace Engine
