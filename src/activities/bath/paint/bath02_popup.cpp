/*
 * Runs the mixing close-up. Open prepares the sheet and the two dabs if the pass has no texture
 * yet, shows the popup and then lets touch in. The touch handlers turn the sheet and the sparkle
 * on and off, and a release with enough mixed closes the popup and ends the step.
 */
#include "activities/bath/paint/bath02_popup.h"

#include "framework/scratch/scratch.h"

namespace {

constexpr float kTouchAfter = 0.5f;
constexpr float kHintSeconds = 2.9f;
constexpr float kCloseAfter = 1;

}  // namespace

void Bath02Popup::Begin() {
    for (SpriteRenderer* image : paintImage) image->GetNode()->SetActive(false);
    StartRoutine(Open());
}

Routine Bath02Popup::Open() {
    BathStageData* data = BathData();
    // The shower step deletes the texture at the end of a pass, so the next pass comes in here and
    // gets a fresh sheet.
    if (!data->GetTexture()) {
        if (!scratch->brushTexture) scratch->brushTexture = Sprite::Find(brush).ReadPixels();
        data->NewTexture2D();
        data->ScratchInit();
        scratch->SketchStart();
        for (int k = 0; k < 2; ++k) {
            // Colours 0 and 2, for example, put dab 0 in the first place and dab 2 in the second,
            // while dab 1 stays hidden.
            indexTemp[k] = data->GetColor(k);
            Node* dab = paintImage[indexTemp[k]]->GetNode();
            dab->SetLocalPosition(paintPos[k]->LocalPosition());
            dab->SetActive(true);
        }
        co_await After(0);
    }
    popup->PopupIn();
    paint->color = Color::White();
    paint->GetNode()->SetLocalPosition(Vec2(0));
    co_await After(kTouchAfter);
    input->SetEnabled(true);
    StartSequence();
}

Sequence Bath02Popup::SetTouchGuide01() {
    return HandGuideSequence(hand->GetNode(), "", kGuideDelay, kForever, kHintSeconds);
}

void Bath02Popup::StopSequence() {
    hand->GetNode()->SetActive(false);
    BaseLifeCycle::StopSequence();
}

void Bath02Popup::SetSparkle(bool on) const {
    SetParticleEmission(GetEmissionModule(point->Child(BathData()->DrawColorSet())->Child(0)), on);
}

void Bath02Popup::OnClick(Node* /*area*/) {
    scratch->isTouchReady = true;
    point->SetPosition(GetMouseWorldPosition());
    SetSparkle(true);
}

void Bath02Popup::OnDrag(Node* /*area*/) {
    point->SetPosition(GetMouseWorldPosition());
}

void Bath02Popup::OnRelease(Node* /*area*/) {
    SetSparkle(false);
    scratch->isTouchReady = false;
    if (scratch->EraseProgress() <= kEnough) return;
    // Touch goes off before the wait, so that no further release schedules a second close.
    input->SetEnabled(false);
    DelayCallback(kCloseAfter, Bind([this] { popup->PopupOut(Bind([this] { Done(); })); }));
}
