/*
 * Treats the bites recorded in WalkData()->mosquitoArray, zooming in first and back out at the
 * end; with no bite recorded, Begin goes straight to Done. Begin places and enables an area for
 * each bitten spot, and OnDrag tests the tube's tip against the enabled ones. A hit goes through
 * Treat, which disables the area, to Treated, which clears the array entry. The array therefore
 * decides both which marks get an area and when the step is over.
 */
#include "activities/walk/walk03_ointment.h"

namespace {

constexpr float kOntoSpotSeconds = 0.3f;
constexpr float kBlobSeconds = 0.5f;
constexpr float kBlobFadeDelay = 1;
constexpr float kBlobFadeSeconds = 1;
constexpr float kRise = 1;
constexpr float kBeforeZoomOut = 1;

}  // namespace

void Walk03Ointment::Begin() {
    const std::array<bool, 3>& bites = WalkData()->mosquitoArray;
    if (std::ranges::none_of(bites, [](bool bitten) { return bitten; })) {
        Done();
        return;
    }
    PlaySound(BabyKey("walk_6_{0}_cry"));
    first = true;
    Baby()->ClearTrack();
    SetAnimation(Baby(), StageAni("tears"), true);
    for (int spot = 0; spot < 3; ++spot) {
        if (!bites[spot]) continue;
        SetSkeletonSlotColor(Baby(), fmt::format("scar{}", spot), Color::White());
        Node* area = Areas()->Child(spot);
        area->SetPosition(Baby()->BonePosition(fmt::format("scar{}", spot)));
        area->Get<Collider>()->SetEnabled(true);
    }
    ZoomIn(Bind([this] { BringIn(); }));
}

void Walk03Ointment::ZoomIn(Action act) {
    PlaySound("walk_7_zoom");
    PlaySound("narr_babysitter_03_walk");
    // zoomSpeed is a duration in seconds, so a larger value zooms more slowly. The four tweens
    // share it, so the callback on the last one comes as the whole zoom ends.
    Tweens::Scale(stage, zoomScale, zoomSpeed);
    Tweens::Move(stage, zoomTo, zoomSpeed);
    Tweens::LocalMoveY(tempObj[0], kRise, zoomSpeed).SetRelative();
    Tweens::LocalMoveY(tempObj[1], kRise, zoomSpeed).SetRelative().OnComplete(std::move(act));
}

void Walk03Ointment::ZoomOut(Action act) {
    PlaySound("walk_7_tumo_alright");
    PlaySound("walk_8_zoom_out");
    Tweens::Scale(stage, 1, zoomSpeed);
    Tweens::Move(stage, Vec2(0), zoomSpeed);
    // These relative moves cancel those of ZoomIn only if the two methods run in pairs; the stage
    // returns to fixed values.
    Tweens::LocalMoveY(tempObj[0], -kRise, zoomSpeed).SetRelative();
    Tweens::LocalMoveY(tempObj[1], -kRise, zoomSpeed).SetRelative().OnComplete(std::move(act));
}

void Walk03Ointment::OnClick(Node* /*tube*/) {
    Tweens::Kill(obj);
    StopSequence();
    TakeUp();
}

void Walk03Ointment::OnDrag(Node* /*tube*/) {
    const Vec2 tip = obj->Child(0)->Position();
    for (int spot = 0; spot < 3; ++spot) {
        auto* area = Areas()->Child(spot)->Get<Collider>();
        // A treated area is disabled, so passing over it again does nothing.
        if (area->Enabled() && area->OverlapPoint(tip)) {
            Treat(spot, area);
            return;
        }
    }
}

void Walk03Ointment::Treat(int spot, Collider* area) {
    // Touch stays off until Treated turns it on again. The move allows for the tip's offset: with
    // the mark at (3, 2) and the tip at (-1, 0.5) from the tube's position, the tube goes to (4,
    // 1.5).
    SetUserTouch(obj, false);
    const Vec2 where = area->GetNode()->Position();
    // The tip comes to rest on the mark.
    DoMoveHorizontal(obj, where - (obj->Child(0)->Position() - obj->Position()), kOntoSpotSeconds,
                     Bind([this, spot, where] {
                         PlaySound("walk_7_oinment");
                         renderer->sprite = objSprite[1];
                         const std::string name = fmt::format("ointment{}", spot);
                         SetSkeletonSlot(Baby(), name, "ointment");
                         SetSkeletonSlotColor(Baby(), name, Color::White());
                         Bone* blob = FindBone(Baby(), name);
                         Tweens::Float(0, 1, kBlobSeconds,
                                       Bind([blob](float size) { blob->scale = Vec2(size); }))
                             .SetEase(Ease::OutBack)
                             .OnComplete(Bind([this, spot, where] { Treated(spot, where); }));
                     }));
    area->SetEnabled(false);
}

void Walk03Ointment::Treated(int spot, Vec2 where) {
    PlaySound(BabyKey("walk_7_{0}_tears"));
    SetSkeletonSlotColor(Baby(), fmt::format("scar{}", spot), Color::White().WithAlpha(0));
    renderer->sprite = objSprite[0];
    SetUserTouch(obj, true);
    WalkData()->mosquitoArray[spot] = false;
    PlayEffect(WalkEffect::Soothed, where);
    const std::string name = fmt::format("ointment{}", spot);
    // The blob stays for 1 second and fades over the next. The name is captured by value, as both
    // callbacks outlive this call.
    DelayCallback(kBlobFadeDelay, Bind([this, name] {
                      Tweens::Float(1, 0, kBlobFadeSeconds, Bind([this, name](float alpha) {
                                        SetSkeletonSlotColor(Baby(), name, Color::White().WithAlpha(alpha));
                                    }));
                  }));
    // The entry for this spot was cleared above, so the test sees only what is left to treat.
    if (std::ranges::any_of(WalkData()->mosquitoArray, [](bool bitten) { return bitten; })) {
        StartSequence();
        return;
    }
    // Touch was switched on above for a next spot; after the last one it goes off again as the
    // tube leaves.
    SetUserTouch(obj, false);
    GoToOutSide(obj, Side::Right, kOutOfView, 0.8f);
    DelayCallback(kBeforeZoomOut, Bind([this] {
                      ZoomOut(Bind([this] {
                          PlaySound(BabyKey("walk_7_{0}_joy"));
                          Baby()->Play(StageAni("thumbsup"), false, Bind([this] {
                                           WalkData()->BabyIdleAni(Baby());
                                           Done();
                                       }));
                      }));
                  }));
}

void Walk03Ointment::OnRelease(Node* /*tube*/) {
    PutDown();
    StartSequence();
}
