/*
 * Recognises the running bath step by its type and plays one pass of it. Most methods return at
 * once when their prop cannot be touched, and leave it to the next pass to look again. Rubbing and
 * leading stop on conditions read from the step itself, with time limits as a fallback. `Slips`
 * decides whether a pass makes a mistake, and the right gesture then follows in a later pass.
 */
#include "driver/players/bath_player.h"

#include "activities/bath/care/bath04_desper.h"
#include "activities/bath/care/bath04_popup.h"
#include "activities/bath/fishing/bath03_stage.h"
#include "activities/bath/paint/bath02_draw.h"
#include "activities/bath/paint/bath02_paint.h"
#include "activities/bath/paint/bath02_popup.h"
#include "activities/bath/paint/bath02_showerhead.h"
#include "activities/bath/washing/bath01_finish.h"
#include "activities/bath/washing/bath01_popup_faucet.h"
#include "activities/bath/washing/bath01_shower_ball.h"
#include "activities/bath/washing/bath01_shower_head.h"
#include "activities/bath/washing/bath01_tooth_brush.h"
#include "activities/bath/washing/bath01_towel.h"
#include "engine/render/sprite_renderer.h"
#include "framework/scratch/scratch.h"

namespace {

/// Beside the tub, on the floor.
constexpr Vec2 kBesideTheTub{-1.6f, -3};
constexpr Vec2 kScrub{0.35f, 0.12f};
constexpr float kHalfRub = 0.4f;

}  // namespace

void BathPlayer::Act() {
    // With no step running this is null, every cast gives null, and the pass does nothing.
    const BaseLifeCycle* step = BaseLifeCycle::Running();
    if (const auto* brush = dynamic_cast<const Bath01ToothBrush*>(step)) BrushTeeth(*brush);
    if (const auto* towel = dynamic_cast<const Bath01Towel*>(step)) WashFace(*towel);
    if (const auto* ball = dynamic_cast<const Bath01ShowerBall*>(step)) Foam(*ball);
    if (const auto* shower = dynamic_cast<const Bath01ShowerHead*>(step)) Rinse(*shower);
    if (const auto* faucet = dynamic_cast<const Bath01PopupFaucet*>(step)) TurnTaps(*faucet);
    if (const auto* finish = dynamic_cast<const Bath01Finish*>(step)) IntoTheTub(*finish);
    if (const auto* tube = dynamic_cast<const Bath02Paint*>(step)) GiveTube(*tube);
    if (const auto* mixing = dynamic_cast<const Bath02Popup*>(step)) MixPaints(*mixing);
    if (const auto* drawing = dynamic_cast<const Bath02Draw*>(step)) FingerPaint(*drawing);
    if (const auto* shower = dynamic_cast<const Bath02Showerhead*>(step)) ShowerPaintOff(*shower);
    if (const auto* fishing = dynamic_cast<const Bath03Stage*>(step)) Fish(*fishing);
    if (const auto* lotion = dynamic_cast<const Bath04Popup*>(step)) SpreadLotion(*lotion);
    if (const auto* diaper = dynamic_cast<const Bath04Desper*>(step)) PutOnDiaper(*diaper);
}

void BathPlayer::CarryBy(const Node* node, Vec2 end, Vec2 to) {
    const Vec2 spot = SpotOn(node);
    Press(spot);
    // The prop may turn as it is taken up: measure from where it has settled.
    Wait(0.4f);
    MoveTo(spot + to - end, 0.4f);
}

void BathPlayer::BrushTeeth(const Bath01ToothBrush& step) {
    if (!CanTouch(step.obj)) return;
    const Node* bristles = step.obj->Child(0);
    const Vec2 spot = SpotOn(step.obj);
    Press(spot);
    Wait(0.4f);
    // The bristles are read after the wait, so any turn of the brush is allowed for. Pressed at
    // (1, 0) with the bristles at (1.5, 0.5) and the target at (3, 2), the finger goes to (2.5,
    // 1.5).
    MoveTo(spot + step.target->Center() - bristles->Position(), 0.4f);
    Rub(
        kScrub, [&step] { return step.IsClean(); }, Slips("half rub") ? kHalfRub : 10);
    Release();
}

void BathPlayer::WashFace(const Bath01Towel& step) {
    if (!CanTouch(step.obj)) return;
    for (int stain = 0; stain < 3; ++stain) {
        if (step.IsStainClean(stain)) continue;
        // `CarryBy` begins with a press, which lets go of the towel first, so each stain is a
        // gesture of its own.
        CarryBy(step.obj, step.obj->Child(0)->Position(), step.target[stain]->Center());
        Rub({0.15f, 0.1f}, [&step, stain] { return step.IsStainClean(stain) || step.IsDone(); });
        // Leaves the pointer pressed; the next `Press`, or `Run`, lets go of it.
        if (step.IsDone()) return;
    }
    Release();
}

void BathPlayer::Foam(const Bath01ShowerBall& step) {
    LeadOverFoam(
        step.obj, step.bubbleParent, [&step] { return step.obj->Position(); },
        [&step] { return step.IsDone(); });
}

void BathPlayer::Rinse(const Bath01ShowerHead& step) {
    LeadOverFoam(
        step.obj, step.bubbleParent, [&step] { return step.collider->Center(); },
        [&step] { return step.IsDone(); });
}

void BathPlayer::LeadOverFoam(const Node* prop, const Node* bubbleParent, const std::function<Vec2()>& tip,
                              const std::function<bool()>& done) {
    if (!CanTouch(prop)) return;
    Press(SpotOn(prop));
    Wait(0.1f);
    for (const Node* spot : ChosenFoamSpots(bubbleParent)->Children()) {
        if (done()) return;
        // Moves by what the tip still lacks, asked anew for each spot. A prop that trails behind
        // the finger is thus corrected at the next move, and the error does not add up.
        MoveTo(ToWorld(driver.Pointer()) + spot->Position() - tip(), 0.3f);
    }
    Release();
}

void BathPlayer::TurnTaps(const Bath01PopupFaucet& step) {
    // The state is the index of the tap to turn, so only 0 and 1 may go on.
    if (step.State() > 1) return;
    const Node* tap = step.obj[step.State()];
    // While the popup is still being tweened, a centre read now could be out of date by the time
    // the finger goes round it.
    if (!CanTouch(tap) || Tweens::IsTweening(step.popup->popup)) return;
    const Vec2 center = tap->Position();
    constexpr float kRadius = 0.8f;
    // Clockwise for the cold tap, the other way for the warm one.
    const float way = step.State() == 0 ? -1 : 1;
    // Pressed straight above the centre at the circle's own radius, so that `Circle` begins
    // without a jump.
    Press(center + Vec2(0, kRadius));
    if (Slips("wrong way")) {
        Circle(center, kRadius, -way * 0.3f);
        Release();
        return;
    }
    if (Slips("jump")) {
        // Crosses to the opposite side without going round, and ends the pass there.
        MoveTo(center - Vec2(0, kRadius), 0);
        Release();
        return;
    }
    // A little more than a full turn: 1.1 turns are 396 degrees.
    Circle(center, kRadius, way * 1.1f);
    Release();
}

void BathPlayer::IntoTheTub(const Bath01Finish& step) {
    if (step.State() == 1) {
        const Node* icon = step.icon[route == "fishing" ? 1 : 0]->GetNode();
        if (CanTouch(icon)) Tap(icon);
        return;
    }
    // While the baby is moving along its path there is nothing to take hold of, and the pass ends.
    const Node* baby = step.bezierMove->isMove ? nullptr : step.babyLocalPos->Child(0);
    if (!baby || !CanTouch(baby)) return;
    Drag(baby, Slips("beside the tub") ? kBesideTheTub : step.target->GetNode()->Position(), 0.8f);
}

// Needs the pointer held by the caller and does not let go. It sweeps seven rows to and fro over
// the sheet's picture, again and again until `done` or the limit.
void BathPlayer::RubOver(const Scratch& sheet, const std::function<bool()>& done, float limit) {
    const Node* picture = sheet.GetNode()->Child(0);
    const Rect box = picture->Get<SpriteRenderer>()->Bounds();
    constexpr int kRows = 6;
    const float seconds = limit;
    float spent = 0;
    // The limit is tested only between passes, so a pass once begun runs all its rows, 5.25 s by
    // this count, unless `done` holds.
    for (int pass = 0; !done() && spent < seconds; ++pass) {
        for (int row = 0; row <= kRows && !done(); ++row) {
            // Every second pass lies half a row higher, to reach the stripes that the one before
            // left: in a box from 0 to 12 the rows begin 0, 2, 4 and then 1, 3, 5.
            const float y = Lerp(box.min.y, box.max.y, (static_cast<float>(row) + 0.5f * (pass % 2)) / kRows);
            const bool leftwards = row % 2 == 1;
            MoveTo({leftwards ? box.max.x : box.min.x, y}, 0.25f);
            MoveTo({leftwards ? box.min.x : box.max.x, y}, 0.5f);
            spent += 0.75f;
        }
    }
}

void BathPlayer::GiveTube(const Bath02Paint& step) {
    if (!CanTouch(step.obj)) return;
    Drag(step.obj, Slips("tube off the baby") ? kBesideTheTub + Vec2(6, 0) : step.target->Center(), 0.6f);
}

void BathPlayer::MixPaints(const Bath02Popup& step) {
    const Node* palette = step.input->GetNode();
    if (!CanTouch(palette) || Tweens::IsTweening(step.popup->popup)) return;
    const Scratch& sheet = *step.scratch;
    Press(sheet.GetNode()->Child(0)->Position());
    const bool early = Slips("let go too early");
    // The early slip stops as soon as more than 0.1 is erased, the proper rub at more than 0.4;
    // either way the finger is lifted next.
    RubOver(sheet, [&sheet, early] { return sheet.EraseProgress() > (early ? 0.1f : 0.4f); });
    Release();
}

void BathPlayer::FingerPaint(const Bath02Draw& step) {
    const Node* button = step.doneButton->Child(0);
    if (CanTouch(button)) {
        Tap(button);
        return;
    }
    const Node* tiles = step.input->GetNode();
    // A button that is shown but cannot be touched yet means waiting, not more painting.
    if (!CanTouch(tiles) || step.IsButtonShown()) return;
    const Scratch& sheet = *step.Sheet();
    Press(sheet.GetNode()->Child(0)->Position());
    // Goes on past the moment the button appears, until more than half of the sheet is done. The
    // path stays on the sheet taken at the start, while the condition asks for the current one.
    RubOver(sheet, [&step] { return step.IsButtonShown() && step.Sheet()->EraseProgress() > 0.5f; });
    Release();
}

void BathPlayer::ShowerPaintOff(const Bath02Showerhead& step) {
    if (!CanTouch(step.obj)) return;
    Carry(step.obj, step.babyTarget->Center(), 0.4f);
    Rub(
        {0.5f, 0.2f}, [&step] { return step.RatioBaby() >= 1; }, Slips("shower baby first") ? 1 : 3);
    // Goes from the baby to the second target without letting go, by the distance that the shower
    // head itself still has to cover.
    MoveTo(ToWorld(driver.Pointer()) + step.target->Center() - step.obj->Position(), 0.5f);
    Rub({1.2f, 0.4f}, [&step] { return step.IsDone() || step.Ratio() > 1; });
    if (!step.IsDone() && step.Ratio() <= 1) Release();
}

void BathPlayer::Fish(const Bath03Stage& stage) {
    const Node* net = stage.netSk->GetNode();
    if (stage.IsFinished() || stage.State() != 0 || !CanTouch(net)) return;
    // The fish's place and a point 1.2 to the right of it and 1.2 below must both be on screen.
    // The null test comes first, as there may be no fish to aim at.
    const auto visible = [this](const Bath03StageFish* fish) {
        return fish && fish->GetNode()->ActiveInHierarchy() && IsOnScreen(fish->GetNode()->Position()) &&
               IsOnScreen(fish->GetNode()->Position() + Vec2(1.2f, -1.2f));
    };
    const Bath03StageFish* aim =
        stage.IsTutorial() ? stage.TutorialFish() : stage.GetIndexFish(stage.Wanted());
    if (!stage.IsTutorial() && Slips("empty scoop")) {
        Drag(net, {-2.5f, -2.8f}, 0.4f);
        return;
    }
    // The wrong catch comes only after the empty scoop. It is noted only when another kind of fish
    // is in view, so without one the chance is kept for a later pass.
    if (!stage.IsTutorial() && _slips.contains("empty scoop") && !_slips.contains("wrong catch")) {
        for (const Ref<Bath03StageFish>& other : stage.fishs) {
            if (other != aim && visible(other) && other->Id() != stage.Wanted()) {
                aim = other;
                _slips.insert("wrong catch");
                break;
            }
        }
    }
    if (!visible(aim)) return;
    const Node* target = aim->GetNode();
    Carry(net, target->Position(), 0.4f);
    // The fish may swim on while the net comes, so six short moves each close the gap between net
    // and fish as it is then.
    for (int follow = 0; follow < 6; ++follow)
        MoveTo(ToWorld(driver.Pointer()) + target->Position() - net->Position(), 0.05f);
    Release();
    // Waits for the catch to be dealt with before the net is taken again. A timeout is harmless,
    // since the next pass tests the state anew.
    WaitUntil([&stage] { return stage.State() == 0 && stage.netSk->GetNode()->Get<UserInput>()->Enabled(); },
              4);
}

void BathPlayer::SpreadLotion(const Bath04Popup& step) {
    if (!CanTouch(step.point)) return;
    const Scratch& sheet = *step.Sheet(step.Area());
    Carry(step.point, sheet.GetNode()->Child(0)->Position(), 0.3f);
    const int area = step.Area();
    // The area is remembered because the sheet belongs to it: once the step goes on to another
    // area, or the prop takes no more input, rubbing here is over.
    RubOver(sheet, [&step, area] { return step.Area() != area || !step.point->Get<UserInput>()->Enabled(); });
    Release();
}

void BathPlayer::PutOnDiaper(const Bath04Desper& step) {
    if (!CanTouch(step.obj)) return;
    if (Slips("diaper beside")) {
        // A given miss replaces the drop point and skips the check that the prop lies inside its
        // target.
        PlayDragStep(step, kBesideTheTub);
    } else {
        PlayDragStep(step);
    }
}
