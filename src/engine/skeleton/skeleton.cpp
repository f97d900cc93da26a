/*
 * Plays a rig's animations and turns them into sprites on a draw list. Update moves the clocks and
 * the playback on; nothing posed is stored, so Draw, LateUpdate and the bone queries each work out
 * the pose again through Place, which calls CurrentPose. Slots, poses and placed parts share one
 * index, that of the part in the rig. OnAnimationChange joins two animations: it freezes the
 * outgoing pose in `_earlier` for the fade and decides which skin is worn.
 */
#include "engine/skeleton/skeleton.h"

#include "engine/core/log.h"
#include "engine/core/report.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/skeleton/posing.h"
#include "engine/skeleton/rig_library.h"

namespace Engine {
namespace {

/// Keeps figures in different skins from blinking together.
constexpr double kClockLeadPerSkin = 1.7;

// A rig that fails with RigError becomes an empty one, so `_rig` is never null and the skeleton
// simply has no parts. Other exceptions pass through.
std::shared_ptr<const Rig> RigOrEmpty(const std::string& name) {
    try {
        return Use<RigLibrary>().Get(name);
    } catch (const RigError& error) {
        Log::Error(error.what());
        ReportMissing("rig", name);
        return std::make_shared<Rig>();
    }
}

}  // namespace

/// What code has set on a part, and its pictures in the skin on show.
struct Skeleton::Slot {
    // Starts at the part's rest values. Place adds the animation's change to it, so moving it
    // shifts every animation alike.
    Bone bone;
    Color color;
    // An index into the part's attachments, kShowNothing, or kShowUnchanged to leave the choice to
    // the animation.
    int attachment = kShowUnchanged;
    // Filled by the const Picture on first use. An empty optional has not been looked up yet; an
    // optional with a false Sprite was looked up and not found.
    mutable std::vector<std::optional<Sprite>> pictures;
};

struct Skeleton::Placed {
    int part;
    Affine transform;
    float girth;
    float alpha;
    float depth;
    int attachment;

    // Girth widens the picture along the bone's x axis only. Child parts build on `transform`, so
    // a girth of 1.2 does not stretch or move them.
    Affine PictureTransform() const { return {transform.x * girth, transform.y, transform.origin}; }
};

Skeleton::Skeleton(const std::string& rig, std::string_view skin)
    : _rig(RigOrEmpty(rig)), _slots(_rig->parts.size()) {
    _playback.onChange = Bind(&Skeleton::OnAnimationChange);
    _playback.onEvent = Bind([this](const std::string& name) { onEvent.Invoke(name); });
    // The first skin is set beforehand because SetSkin keeps the present one when the name is
    // empty or unknown.
    if (!_rig->skins.empty()) _skin = _rig->skins.front();
    SetSkin(skin);
}

// Defaulted here because destroying the vector of slots needs the complete Slot, which the header
// only declares.
Skeleton::~Skeleton() = default;

void Skeleton::SetSkin(std::string_view skin) {
    const auto found = std::ranges::find(_rig->skins, skin);
    if (found != _rig->skins.end()) {
        _skin = *found;
        // The lead grows with the skin's index: the first skin starts at 0, the third at 2 * 1.7 =
        // 3.4.
        _clock = kClockLeadPerSkin * static_cast<double>(found - _rig->skins.begin());
    } else if (!skin.empty()) {
        ReportMissing("skin", skin);
    }
    // Runs even when the name was empty or unknown. Slots are overwritten in place, which resets
    // color, attachment and cached pictures but keeps pointers from FindBone valid.
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        const PartState& rest = _rig->parts[i].rest;
        _slots[i] = {.bone = {Vec2(rest[Channel::X], rest[Channel::Y]) / kPixelsPerUnit,
                              rest[Channel::Rotation], Vec2(rest[Channel::ScaleX], rest[Channel::ScaleY])}};
    }
    // What plays goes on in the new skin, unless it shows a guest in a skin of its own.
    if (!_skinIsBorrowed) Wear(_skin);
}

// The cached pictures belong to one skin, so a real change empties them and Picture looks them up
// again.
void Skeleton::Wear(const std::string& skin) {
    if (skin == _worn) return;
    _worn = skin;
    for (Slot& slot : _slots) slot.pictures.clear();
}

// An unknown animation still gives an entry, with a null clip, which is shown as the rig's still
// pose.
Playback::Entry Skeleton::EntryFor(std::string_view animation, bool loop, Action onComplete) const {
    const Clip* clip = _rig->FindAnimation(animation);
    if (!clip) ReportMissing("animation", animation);
    return {std::string(animation), clip, loop, {std::move(onComplete)}};
}

void Skeleton::Play(std::string_view animation, bool loop, Action onComplete) {
    _playback.Set(EntryFor(animation, loop, std::move(onComplete)));
}

void Skeleton::Queue(std::string_view animation, bool loop, Action onComplete, Action onStart) {
    Playback::Entry entry = EntryFor(animation, loop, std::move(onComplete));
    entry.onStart = std::move(onStart);
    _playback.Queue(std::move(entry));
}

void Skeleton::PlayEmpty() {
    _playback.Clear();
    // CurrentPose returns `_earlier` when nothing plays, so it has to go for the rest pose to
    // show. With the fade time at 0 as well, an animation started before the next Update has
    // nothing to fade from.
    _earlier.clear();
    _fadeTime = 0;
    _skinIsBorrowed = false;
    Wear(_skin);
}

void Skeleton::ClearTrack() {
    if (_skinIsBorrowed) return PlayEmpty();
    // Has to be taken before Clear, while the entry is still there to be posed. With no current
    // entry, a pose already held stays as it is.
    if (_playback.Current()) _earlier = CurrentPose();
    _playback.Clear();
}

void Skeleton::Seek(std::string_view animation, float ratio) {
    Playback::Entry entry = EntryFor(animation, false, {});
    // A ratio of 0.25 in a clip of length 2 gives time 0.5; ratios outside 0 to 1 are clamped.
    entry.time = Duration(animation) * Clamp01(ratio);
    _playback.timeScale = 0;
    _playback.Scrub(std::move(entry));
    // Cleared after Scrub, so that a pose stored by OnAnimationChange during that call cannot
    // blend into the one sought.
    _earlier.clear();
}

void Skeleton::OnComplete(Action callback) {
    // Without a current entry the callback is dropped.
    if (Playback::Entry* entry = _playback.Current()) entry->onComplete.push_back(std::move(callback));
}

void Skeleton::OnAnimationChange(const Playback::Entry& next) {
    const Clip& clip = next.clip ? *next.clip : _rig->still;
    // A pose that is replaced before it could be seen is nothing to fade from, and neither is one of a
    // guest who comes or goes with a skin of its own.
    if (_fadeTime > 0) _earlier = CurrentPose();
    // Reads `_skinIsBorrowed` before the next line replaces it, since the old value tells whether
    // a guest is leaving.
    if (!clip.skin.empty() || _skinIsBorrowed) _earlier.clear();
    _skinIsBorrowed = !clip.skin.empty();
    // A clip's own mix wins over the rig's, even when it is 0, which means no fade at all.
    _fadeLength = clip.mix.value_or(_rig->mix);
    _fadeTime = 0;
    Wear(clip.skin.empty() ? _skin : clip.skin);
    if (IsReportHeard()) Report("animation", {{"object", GetNode()->Name()}, {"name", next.name}});
}

std::string Skeleton::AnimationName() const {
    return _playback.Current() ? _playback.Current()->name : std::string();
}

float Skeleton::Duration(std::string_view animation) const {
    const Clip* clip = _rig->FindAnimation(animation);
    return clip ? clip->length : 0;
}

// `kind` only words the report. A negative result tells the caller that there is no such part.
int Skeleton::PartIndex(std::string_view kind, std::string_view name) const {
    const int part = _rig->FindPart(name);
    if (part < 0) ReportMissing(kind, name);
    return part;
}

void Skeleton::SetAttachment(std::string_view slot, std::string_view attachment) {
    const int part = PartIndex("slot", slot);
    if (part < 0) return;
    const int index = _rig->parts[part].FindAttachment(attachment);
    if (index < 0 && !attachment.empty())
        return ReportMissing("attachment", fmt::format("{}: {}", slot, attachment));
    // Only an empty name gets here with a negative index; an unknown one has been reported and
    // leaves the slot as it was.
    _slots[part].attachment = index < 0 ? kShowNothing : index;
}

std::string Skeleton::AttachmentName(std::string_view slot) const {
    const int part = PartIndex("slot", slot);
    // Place gives kShowNothing to a part whose alpha is 0, so a part that has faded out completely
    // has an empty name here.
    const int shown = part < 0 ? kShowNothing : Place()[part].attachment;
    return shown < 0 ? std::string() : _rig->parts[part].attachments[shown].name;
}

void Skeleton::SetSlotColor(std::string_view slot, Color slotColor) {
    if (const int part = PartIndex("slot", slot); part >= 0) _slots[part].color = slotColor;
}

Bone* Skeleton::FindBone(std::string_view name) {
    const int part = _rig->FindPart(name);
    return part < 0 ? nullptr : &_slots[part].bone;
}

Vec2 Skeleton::BonePosition(std::string_view name) const {
    const int part = PartIndex("bone", name);
    // An unknown bone is reported and answered with the node's own origin.
    return GetNode()->ToWorld(part < 0 ? Vec2(0) : Place()[part].transform.origin);
}

float Skeleton::BoneRotation(std::string_view name) const {
    const int part = PartIndex("bone", name);
    const Affine bone = part < 0 ? Affine{} : Place()[part].transform;
    // Carrying the x axis into the world, instead of adding up angles, takes in the flips and
    // scales on the way.
    return AngleOf(GetNode()->WorldTransform().Vector(bone.x));
}

void Skeleton::Follow(std::string_view bone, Node* follower, Following following) {
    // Erasing first means a node follows one bone at most. It happens before the name is checked,
    // so an unknown bone ends the following.
    std::erase_if(_followers,
                  [follower](const Follower& entry) { return !entry.node || entry.node == follower; });
    if (const int part = PartIndex("bone", bone); part >= 0)
        _followers.push_back({part, follower, following});
}

void Skeleton::SetFollowing(Node* follower, Following following) {
    for (Follower& entry : _followers) {
        if (entry.node == follower) entry.following = following;
    }
}

void Skeleton::Drive(std::string_view bone, Node* driver) {
    const int part = PartIndex("bone", bone);
    // Replaces the bone's earlier driver and drops entries whose node is gone. An unknown bone is
    // a negative part, which matches no entry.
    std::erase_if(_drivers, [part](const auto& entry) { return !entry.second || entry.first == part; });
    if (part >= 0 && driver) _drivers.emplace_back(part, driver);
}

void Skeleton::Update() {
    _clock += Time::Delta() * TimeScale();
    // The fade ignores the time scale, so it still finishes when the scale is 0, while `_clock`
    // stands still. It is moved on before Advance, so a fade that begins there starts from 0.
    _fadeTime += Time::Delta();
    _playback.Advance(Time::Delta());
}

void Skeleton::LateUpdate() {
    if (_followers.empty()) return;
    // Placed once for all followers, before any of them moves.
    const std::vector<Placed> parts = Place();
    const Affine& world = GetNode()->WorldTransform();
    for (const Follower& follower : _followers) {
        if (!follower.node) continue;
        const Affine& bone = parts[follower.part].transform;
        if (follower.following.position) follower.node->SetPosition(world.Point(bone.origin));
        if (follower.following.rotation) follower.node->SetRotation(AngleOf(world.Vector(bone.x)));
    }
}

Pose Skeleton::CurrentPose() const {
    const Playback::Entry* entry = _playback.Current();
    // A held pose is returned as it is, without `_clock`, so breathing and blinking stop too.
    if (!entry && !_earlier.empty()) return _earlier;

    const bool playing = entry && entry->clip;
    Pose pose = PoseAt(*_rig, playing ? *entry->clip : _rig->still, playing ? entry->time : 0, _clock);
    // At 0.05 into a fade of 0.2 the share is 0.25. The strict comparison also keeps a fade length
    // of 0 from being divided by.
    if (!_earlier.empty() && _fadeTime < _fadeLength) CrossFade(_earlier, _fadeTime / _fadeLength, pose);
    return pose;
}

std::vector<Skeleton::Placed> Skeleton::Place() const {
    using enum Channel;
    const Pose pose = CurrentPose();
    std::vector<Placed> placed;
    placed.reserve(pose.size());
    // A parent has to stand before its children in the rig, because `placed[part.parent]` is read
    // while the list is still growing.
    for (int i = 0; i < std::ssize(pose); ++i) {
        const Part& part = _rig->parts[i];
        const Slot& slot = _slots[i];
        const PartState& change = pose[i];

        // Position and rotation are added, scale is multiplied: a bone at 30 degrees with a change
        // of 15 stands at 45, and a scale of 2 with a change of 0.5 becomes 1.
        Affine local = Affine::Of(slot.bone.position + Vec2(change[X], change[Y]) / kPixelsPerUnit,
                                  slot.bone.rotation + change[Rotation],
                                  slot.bone.scale * Vec2(change[ScaleX], change[ScaleY]));
        // Mirrors in the parent's space, so the place moves as well as the picture: an origin of
        // (3, 1) becomes (-3, 1).
        if (part.flip) local = Affine{.x = {-1, 0}} * local;

        int attachment = slot.attachment;
        // What code has set comes first, then the animation's key, then the rest value.
        if (attachment == kShowUnchanged) attachment = static_cast<int>(change[Show]);
        if (attachment == kShowUnchanged) attachment = static_cast<int>(part.rest[Show]);

        const Placed parent = part.parent < 0 ? Placed{.alpha = 1} : placed[part.parent];
        // The part's own share is clamped before the parent's is applied, so a key above 1 cannot
        // outshine the parent. Rest 0.5, change 0.8 and parent 0.5 give 0.2.
        const float alpha = parent.alpha * Clamp01(part.rest[Alpha] * change[Alpha]);
        // Driven replaces the finished transform, so children inherit the driver's place. Depth
        // adds up along the chain, while girth stays with the part.
        placed.push_back({i, Driven(i, parent.transform * local), part.rest[Girth] * change[Girth], alpha,
                          parent.depth + part.rest[Depth] + change[Depth],
                          alpha > 0 ? attachment : kShowNothing});
    }
    return placed;
}

// The driver's place and angle, with the animation's scale and handedness.
Affine Skeleton::Driven(int part, const Affine& animated) const {
    const auto driver = std::ranges::find(_drivers, part, &std::pair<int, Ref<Node>>::first);
    // Once the driver is gone the animation takes over again.
    if (driver == _drivers.end() || !driver->second) return animated;
    const Affine pose = GetNode()->WorldTransform().Inverse() * driver->second->WorldTransform();
    // A driver scaled to nothing has no direction, and normalizing it would divide by zero.
    const Vec2 along = glm::length(pose.x) > 0 ? glm::normalize(pose.x) : Vec2(1, 0);
    const float handedness = animated.Determinant() < 0 ? -1.f : 1.f;
    // The y axis is the x axis turned by 90 degrees, then negated for a mirrored part. With
    // `along` (0, 1), lengths 2 and 1 and a mirrored part, the axes are (0, 2) and (1, 0).
    return {along * glm::length(animated.x), Vec2(-along.y, along.x) * glm::length(animated.y) * handedness,
            pose.origin};
}

// `attachment` has to be a valid index, so callers skip negative ones first. The reference lasts
// until the slot's pictures are cleared.
const Sprite& Skeleton::Picture(int part, int attachment) const {
    const Part& source = _rig->parts[part];
    auto& pictures = _slots[part].pictures;
    pictures.resize(source.attachments.size());
    std::optional<Sprite>& picture = pictures[attachment];
    if (!picture) {
        // A miss is stored too, so a missing picture is reported once and not every frame.
        picture = FindPicture(source, source.attachments[attachment], _worn);
        if (!*picture) ReportMissing("picture", source.attachments[attachment].picture);
    }
    return *picture;
}

Rect Skeleton::LocalBounds() const {
    std::optional<Rect> bounds;
    for (const Placed& placed : Place()) {
        if (placed.attachment < 0) continue;
        const Rect area = placed.PictureTransform().Bounds(Picture(placed.part, placed.attachment).Bounds());
        // The first area starts the bounds, so the node's origin is not included unless a picture
        // covers it.
        bounds = bounds.value_or(area).Including(area.min).Including(area.max);
    }
    return bounds.value_or(Rect());
}

void Skeleton::Draw(DrawList& list) {
    std::vector<Placed> parts = Place();
    std::erase_if(parts, [](const Placed& placed) { return placed.attachment < 0; });
    // The stable sort keeps parts of equal depth in rig order, so they do not swap from frame to
    // frame.
    std::ranges::stable_sort(parts, {}, &Placed::depth);
    for (const Placed& placed : parts) {
        list.Add(Picture(placed.part, placed.attachment),
                 GetNode()->WorldTransform() * placed.PictureTransform(),
                 color * _slots[placed.part].color * Color().WithAlpha(placed.alpha));
    }
}

Skeleton* AddSkeleton(Node* parent, const std::string& rig, Vec2 position, int order, std::string_view skin) {
    // "heroes/knight" names the node "knight". Without a slash rfind gives npos, which wraps to 0
    // when 1 is added, so the whole name is kept.
    auto* skeleton = Node::Create(rig.substr(rig.rfind('/') + 1), parent, position)->Add<Skeleton>(rig, skin);
    skeleton->sortingOrder = order;
    return skeleton;
}

}  // namespace Engine
