#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/render/renderer.h"
#include "engine/skeleton/playback.h"

namespace Engine {

struct PartState;
struct Rig;

/// A bone's rest values, relative to its parent, in units and degrees. Animations move it from there.
struct Bone {
    Vec2 position{0};
    float rotation = 0;
    Vec2 scale{1};
};

/// What a node that follows a bone takes from it. With neither, code places the node itself.
struct Following {
    bool position = true;
    bool rotation = false;
};

/// An animated cut-out figure, drawn from a rig (docs/animation.md). It plays one animation at a time, with a
/// queue behind it. `color` tints and fades the whole of it. A name that the rig lacks is reported.
class Skeleton : public Renderer {
public:
    explicit Skeleton(const std::string& rig, std::string_view skin = {});
    ~Skeleton() override;

    /// The named events of the animations.
    Event<const std::string&> onEvent;

    /// Also drops whatever code has set on slots and bones; the animation and the queue play on.
    void SetSkin(std::string_view skin);
    const std::string& Skin() const { return _skin; }

    /// Replaces the animation and the queue. `onComplete` runs at the end of every loop, and never once the
    /// animation has been replaced or cleared.
    void Play(std::string_view animation, bool loop = false, Action onComplete = {});
    /// Follows what is playing or queued; a looping animation ends with its current loop.
    void Queue(std::string_view animation, bool loop = false, Action onComplete = {}, Action onStart = {});
    /// Drops the animation and the queue, and takes the rest pose at once.
    void PlayEmpty();
    /// Drops the animation and the queue, and holds the pose.
    void ClearTrack();
    /// Shows the animation at `ratio` of its length and sets the time scale to 0; a higher one plays on from
    /// there. The events passed on the way are raised.
    void Seek(std::string_view animation, float ratio);
    /// Adds a completion callback to the current animation.
    void OnComplete(Action callback);

    /// Empty when there is none. A finished animation stays current.
    std::string AnimationName() const;
    float Duration(std::string_view animation) const;
    float TimeScale() const { return _playback.timeScale; }
    void SetTimeScale(float scale) { _playback.timeScale = scale; }

    /// Holds over every animation's keys. An empty name shows nothing.
    void SetAttachment(std::string_view slot, std::string_view attachment);
    /// What the slot shows now.
    std::string AttachmentName(std::string_view slot) const;
    void SetSlotColor(std::string_view slot, Color slotColor);

    /// Null, without a report, when there is none. It lasts as long as the skeleton.
    Bone* FindBone(std::string_view name);
    /// Where the bone is now, in the world.
    Vec2 BonePosition(std::string_view name) const;
    /// The world angle of the bone's x axis, in degrees.
    float BoneRotation(std::string_view name) const;
    /// Keeps `follower` at the bone from now on, after each frame's animation.
    void Follow(std::string_view bone, Node* follower, Following following = {});
    /// Changes what `follower` takes from its bone; a node that follows none is left alone.
    void SetFollowing(Node* follower, Following following);
    /// Puts the bone where `driver` is and turns it as `driver` is turned, over what the animation says; the
    /// parts that hang from the bone go with it. A null driver gives the bone back to the animation.
    void Drive(std::string_view bone, Node* driver);

    /// What its pictures cover now, in its node's space.
    Rect LocalBounds() const;
    void Draw(DrawList& list) override;

protected:
    void Update() override;
    void LateUpdate() override;

private:
    struct Slot;
    struct Placed;

    Playback::Entry EntryFor(std::string_view animation, bool loop, Action onComplete) const;
    void OnAnimationChange(const Playback::Entry& next);
    void Wear(const std::string& skin);
    int PartIndex(std::string_view kind, std::string_view name) const;
    std::vector<PartState> CurrentPose() const;
    /// Each part as it is now, in the node's space.
    std::vector<Placed> Place() const;
    Affine Driven(int part, const Affine& animated) const;
    const Sprite& Picture(int part, int attachment) const;

    std::shared_ptr<const Rig> _rig;
    std::string _skin;
    /// The skin on show: an animation may bring its own.
    std::string _worn;
    bool _skinIsBorrowed = false;
    std::vector<Slot> _slots;
    Playback _playback;
    /// Drives breathing and blinking.
    double _clock = 0;

    /// The pose that the animation fades in over, or that is held while there is no animation.
    std::vector<PartState> _earlier;
    float _fadeLength = 0;
    float _fadeTime = 0;
    struct Follower {
        int part;
        Ref<Node> node;
        Following following;
    };
    std::vector<Follower> _followers;
    std::vector<std::pair<int, Ref<Node>>> _drivers;
};

/// Makes a node under `parent` (null: the scene), named after the end of the rig's name.
Skeleton* AddSkeleton(Node* parent, const std::string& rig, Vec2 position = Vec2(0), int order = 0,
                      std::string_view skin = {});

}  // namespace Engine
