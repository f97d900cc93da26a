/*
 * Runs the finger-painting step. Begin picks the sheet of the current colour set, gives it a
 * picture and a brush, and turns touch on. From then on the touch handlers share that sheet
 * through colorIndex: a click readies it, a drag moves the sparkle and checks the progress, a
 * release stops both. Enough progress brings in the done button, and its press ends the step once
 * the button has slid away.
 */
#include "activities/bath/paint/bath02_draw.h"

#include "framework/scratch/scratch.h"

namespace {

constexpr float kHintSeconds = 2.9f;
constexpr float kButtonSeconds = 0.5f;
constexpr float kButtonAwayY = 4.3f;
constexpr float kBreath = 1.05f;
constexpr float kBreathSeconds = 5;

}  // namespace

void Bath02Draw::Begin() {
    checkButton = true;
    BathData()->GetColor(0);
    colorIndex = BathData()->DrawColorSet();
    for (int set = 0; set < 3; ++set) scratch[set]->GetNode()->SetActive(set == colorIndex);
    TendraScratch* sheet = scratch[colorIndex];
    // The picture is set on every pass, before the sheet is started: without one there is nothing to paint.
    if (!_pixels[colorIndex]) _pixels[colorIndex] = Sprite::Find(pictures[colorIndex]).ReadPixels();
    // One brush serves all three sheets, so it is read once.
    if (!_brush) _brush = Sprite::Find(brush).ReadPixels();
    sheet->sketchTexture = _pixels[colorIndex];
    sheet->brushTexture = _brush;
    sheet->SketchInit();
    // The shower step fades this same renderer to alpha 0, so a painting shown again would stay
    // invisible without the reset.
    sheet->GetNode()->Child(0)->Get<SpriteRenderer>()->color = Color::White();
    sheet->SketchStart();
    input->SetEnabled(true);
    hand->GetNode()->SetActive(false);
    GuideOnce(SetTouchGuide01(0, 1));
    BathData()->BabyIdleStage02_01Ani(Baby());
}

Sequence Bath02Draw::SetTouchGuide01(float delay, int loop) {
    return HandGuideSequence(hand->GetNode(), "", delay, loop, kHintSeconds);
}

void Bath02Draw::StopSequence() {
    hand->GetNode()->SetActive(false);
    BaseLifeCycle::StopSequence();
}

void Bath02Draw::SetSparkle(bool on) const {
    SetParticleEmission(GetEmissionModule(point->Child(BathData()->DrawColorSet())->Child(0)), on);
}

void Bath02Draw::OnClick(Node* /*area*/) {
    scratch[colorIndex]->isTouchReady = true;
    point->SetPosition(GetMouseWorldPosition());
    PlaySound("paint_1_paint");
    SetSparkle(true);
}

void Bath02Draw::OnDrag(Node* /*area*/) {
    PlaySound("paint_1_paint");
    point->SetPosition(GetMouseWorldPosition());
    // Progress of exactly 0.3 is not yet enough. checkButton lets the button come in once per
    // Begin.
    if (checkButton && scratch[colorIndex]->EraseProgress() > kEnough) {
        checkButton = false;
        ShowDoneButton();
    }
}

void Bath02Draw::OnRelease(Node* /*area*/) {
    StopSound("paint_1_paint");
    SetSparkle(false);
    scratch[colorIndex]->isTouchReady = false;
}

void Bath02Draw::ShowDoneButton() {
    PlaySound("paint_1_check_appear");
    Node* button = doneButton->Child(0);
    // The curve runs 0, 1, 0, so each loop ends where it began and the button swells to 1.05 and
    // back without a jump.
    Tweens::Scale(button, kBreath, kBreathSeconds).SetEase(curve).SetLoops(kForever);
    Tweens::LocalMoveY(doneButton, 0, kButtonSeconds)
        .SetEase(Ease::OutBack)
        .OnComplete(button->Bind([button] { SetUserTouch(button, true); }));
}

void Bath02Draw::HideDoneButton(Node* button) {
    // Touch goes off first, so that another press during the slide does not start the exit again.
    SetUserTouch(button, false);
    StopSequence();
    PlaySound("paint_1_check_select");
    input->SetEnabled(false);
    for (Node* set : point->Children()) SetParticleEmission(GetEmissionModule(set->Child(0)), false);
    PlaySound("paint_1_check_disappear");
    // The breathing loops forever and would overwrite the scale set next.
    Tweens::Kill(button);
    SetScale(button, 1);
    Tweens::LocalMoveY(doneButton, kButtonAwayY, kButtonSeconds)
        .SetEase(Ease::InBack)
        .OnComplete(Bind([this] { Done(); }));
}
