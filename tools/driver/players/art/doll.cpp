#include "activities/art/deco/art05_sticker.h"
#include "activities/art/doll/art04_cotton.h"
#include "activities/art/doll/art04_fabric.h"
#include "activities/art/doll/art04_needle.h"
#include "activities/art/doll/art04_popup.h"
#include "activities/art/doll/art04_scissors.h"
#include "driver/players/art_player.h"
#include "framework/widgets/curve_lines.h"

namespace {

constexpr Vec2 kOffTheRoll{3, 1.2f};
constexpr Vec2 kBesideTheOpening{-3.5f, -2.4f};
/// How far ahead of the scissors the finger leads, as a share of the way round.
constexpr double kLead = 0.02;
/// Closer in, where the line turns sharply.
constexpr double kShortLead = 0.004;
constexpr float kTooFar = 2.6f;
constexpr int kTries = 6;

}  // namespace

void ArtPlayer::PlayDoll(BaseLifeCycle* step) {
    if (auto* choice = dynamic_cast<Art04Popup*>(step)) {
        for (const Node* animal : choice->objParent->Children()) {
            if (std::stoi(animal->Name()) == WantedDoll() && CanTouch(animal)) Tap(animal);
        }
    } else if (auto* fabric = dynamic_cast<Art04Fabric*>(step)) {
        for (Node* slot : fabric->barPos->Children()) {
            const Node* swatch = slot->Child(0);
            if (swatch->Name() != ArtStageData::kColorNames.at(WantedFabric()) || !CanTouch(swatch)) continue;
            Drag(swatch, Slips("a swatch off the roll")
                             ? kOffTheRoll
                             : DropSpotOn(fabric->fabricSk->GetNode(), fabric->target,
                                          swatch->Position() - SpotOn(swatch)));
            Wait(0.6f);
        }
    } else if (auto* cutting = dynamic_cast<Art04Scissors*>(step)) {
        Cut(*cutting);
    } else if (auto* cotton = dynamic_cast<Art04Cotton*>(step)) {
        // The doll is full with five; the ball left over is not wanted.
        if (cotton->startCount >= Art04Cotton::kBalls) return;
        for (Node* slot : cotton->obj->Child(1)->Children()) {
            if (slot->ChildCount() == 0 || !CanTouch(slot->Child(0))) continue;
            const Node* ball = slot->Child(0);
            const Node* opening = cotton->hole->Child(ArtData()->dollColor);
            Drag(ball, Slips("a ball beside the opening")
                           ? kBesideTheOpening
                           : DropSpotOn(opening, cotton->target, ball->Position() - SpotOn(ball)));
            Wait(0.8f);
            return;
        }
    } else if (auto* needle = dynamic_cast<Art04Needle*>(step)) {
        Sew(*needle);
    } else if (auto* deco = dynamic_cast<Art05Sticker*>(step)) {
        Decorate(*deco);
    }
}

void ArtPlayer::Cut(const Art04Scissors& step) {
    const Node* scissors = step.obj.Get();
    if (!CanTouch(scissors)) return;
    if (step.state != Art04Scissors::kCutting) {
        Tap(scissors);
        Wait(0.8f);
        return;
    }
    const auto* path = step.pathParent->Child(ArtData()->dollId)->Child(0)->Get<BezierPath>();
    // The first sheet forwards, the second backwards.
    const bool forward = step.dir == -1 ? step.count == 0 : step.dir == 0;
    const Vec2 start = scissors->Position();
    Press(start);
    MoveTo(start + Vec2(forward ? -0.3f : 0.3f, 0), 0.1f);
    if (Slips("scissors led too far from the line")) {
        MoveTo(start + Vec2(0, -kTooFar), 0.3f);
        MoveTo(start, 0.3f);
    }
    double last = step.ratio;
    int still = 0;
    for (int move = 0; move < 3000 && CanTouch(scissors) && step.state == Art04Scissors::kCutting; ++move) {
        still = step.ratio == last ? still + 1 : 0;
        last = step.ratio;
        const double lead = still > 2 && still % 2 == 1 ? kShortLead : kLead;
        // The line is closed: past its end the finger goes on round the start.
        const double ahead = step.dir == 1 ? step.ratio - lead : step.ratio + lead;
        MoveTo(path->At(static_cast<float>(ahead)).point, 0.05f);
    }
    Release();
    Wait(0.5f);
}

void ArtPlayer::Sew(const Art04Needle& step) {
    const Node* needle = step.obj;
    if (!CanTouch(needle) || step.count >= Art04Needle::kStitches) return;
    // The thread shows once the first tap has put the needle at the seam.
    if (!step.line[0]->renderer->Enabled()) {
        Tap(needle);
        Wait(1.5f);
        return;
    }
    const Vec2 spot = SpotOn(needle);
    Press(spot);
    if (step.count + 2 < std::ssize(step.target) && Slips("a hole out of turn")) {
        MoveTo(step.target.at(step.count + 2)->GetNode()->Position() + (spot - needle->Child(0)->Position()),
               0.4f);
    }
    MoveTo(step.target.at(step.count + 1)->GetNode()->Position() + (spot - needle->Child(0)->Position()),
           0.5f);
    Release();
    Wait(0.5f);
}

void ArtPlayer::Decorate(const Art05Sticker& step) {
    if (!step.finish) return;
    const int zones = std::ssize(step.target);
    for (int zone = 0; zone < zones; ++zone) {
        const std::string turn = fmt::format("{} zone {}", step.GetNode()->Name(), zone);
        if (!Slips(turn)) continue;
        // Hats are 0 to 3, mufflers 4 to 6 and ribbons 7 to 9; eyes and mouths count from 0.
        const int first = zones == 1 ? 0 : std::array{0, 4, 7}.at(zone);
        const int wanted = first + static_cast<int>(route.size() % 3);
        const Node* spot = step.target.at(zone)->GetNode();
        const bool pulled = PullSticker(step.scrollBar, DropSpotOn(spot, step.target.at(zone)), wanted);
        // The finery shows once it sticks, and the first sticker of any step brings the done button.
        const bool stuck = zones == 1 ? !step.value : spot->Get<SpriteRenderer>()->Enabled();
        // A sticker of another kind falls off; try again, but not for ever.
        if (!pulled || (!stuck && ++_tries[turn] < kTries)) Unslip(turn);
        return;
    }
    if (!step.value) PressDone(*step.doneButton);
}
