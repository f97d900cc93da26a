/*
 * Runs the sewing as a chain of routines round one counter: `count` is the hole that the free
 * thread leads to, and the needle's tip must reach hole `count + 1`. The first tap starts
 * PutInPlace; later drags start Stitch, which runs Pull beside it and goes on to Finish after the
 * seventh stitch. Touches are off while the needle moves by itself, so that stitches don't
 * overlap. Update hangs the free thread between the needle's eye and the hole at `count`, so
 * whatever moves either end moves the thread too.
 */
#include "activities/art/doll/art04_needle.h"

#include "activities/art/doll/art04_cotton.h"
#include "engine/render/line_renderer.h"

namespace {

constexpr float kApproach = 2;
constexpr float kSag = 1.5f;
constexpr float kSagShare = 0.7f;
constexpr float kMarkerAlpha = 0.26f;
constexpr float kUpRight = 45;
constexpr float kLeft = 180;

}  // namespace

void Art04Needle::Begin() {
    _sound = false;
    _placed = false;
    count = 0;
    _sag = line[0]->points[1];
    // The stuffed doll waits with its opening, however the step was reached.
    ShowDollImage(doll, 1);
    for (int i = 0; i < std::ssize(ArtStageData::kColorNames); ++i)
        hole->Child(i)->SetActive(i == ArtData()->dollColor);
    DelayCallback(1, Bind([this] { BringIn(); }));
}

void Art04Needle::StartSequence() {
    if (!_placed) {
        GuideTo(obj);
        return;
    }
    // The needle nods towards where it goes next.
    const bool pointingLeft = std::abs(obj->LocalRotation() - kLeft) < 1;
    const Vec2 nudge = pointingLeft ? Vec2(0.5f, 0) : Vec2(-0.35f, -0.35f);
    // Four yoyo legs are two trips out and back, so the relative move ends where it began and
    // doesn't shift the needle.
    SetGuide(NewGuide(this, "", kGuideDelay, kForever)
                 .Append(Tweens::Move(obj, nudge, 0.2f).SetRelative().SetLoops(4, LoopType::Yoyo)));
}

void Art04Needle::Update() {
    const Vec2 from = obj->Child(1)->Position();
    const Vec2 to = target.at(count)->GetNode()->Position();
    line[0]->points[2] = target.at(count)->GetNode();
    // The sag hangs 1.5 below the lower end, at 0.7 of the way from the eye to the hole: an eye at
    // (2, 1) and a hole at (0, -1) put it at (0.6, -2.5).
    _sag->SetPosition({from.x + kSagShare * (to.x - from.x), std::min(from.y, to.y) - kSag});
}

void Art04Needle::OnClick(Node* sender) {
    Tweens::Kill(sender);
    if (!_placed) {
        _placed = true;
        // The first stitch goes in from the left, the pose that PutInPlace turns the needle to.
        state = 0;
        LowerHand();
        SetUserTouch(sender, false);
        StartRoutine(PutInPlace());
    } else {
        SetParticleEmission(particle, true);
    }
    if (_sound) {
        PlaySound("doll_1_needle_pull");
        _sound = false;
    }
    PlaySound("object_select");
    StopSequence();
}

Routine Art04Needle::PutInPlace() {
    Tweens::Rotate(obj, kLeft, 0.5f);
    co_await DoMoveVertical(obj, goal->Position(), 0.5f);
    SetCollider(false);
    _sound = true;
    obj->Child(2)->SetActive(false);
    SetRedCirclePoint(0, true);
    Show(line[0]->renderer, true);
    SetBlackCircle(1, true);
    co_await Tweens::MoveX(obj, 0.5f, 0.2f).SetRelative().SetLoops(4, LoopType::Yoyo);
    StartSequence();
    SetUserTouch(obj, true);
}

void Art04Needle::OnDrag(Node* sender) {
    // After the last stitch there is no hole `count + 1`: the array ends at index 7.
    if (count >= kStitches) return;
    Node* next = target.at(count + 1)->GetNode();
    // The tip decides, not the finger: child 0 has to lie inside the next hole's collider.
    if (!target.at(count + 1)->OverlapPoint(sender->Child(0)->Position())) return;
    _sound = true;
    SetUserTouch(sender, false);
    PlaySound("doll_1_needle_stick");
    StartRoutine(Stitch(next));
}

Routine Art04Needle::Stitch(Node* next) {
    const Vec2 at = next->Position();
    // Read before Pull runs, because Pull flips `state` while this routine still needs the side
    // that it began with.
    const bool fromLeft = state == 0;
    if (fromLeft) {
        co_await DoMoveHorizontal(obj, at - Vec2(kApproach, 0), 0.5f);
    } else {
        co_await Tweens::Move(obj, GetAnglePos(kApproach, kUpRight, at), 0.5f);
    }
    PlayEffect(ArtEffect::Stitch, at);
    target.at(count)->GetNode()->Get<SpriteRenderer>()->color.a = 0;
    co_await Tweens::Move(obj, at, 0.5f).SetEase(Ease::Linear);
    StartRoutine(Pull(fromLeft));
    PlaySound("doll_1_needle_darn");
    co_await Tweens::MoveX(obj, fromLeft ? 1.f : -1.f, 0.5f).SetRelative().SetEase(Ease::Linear);
    SetParticleEmission(particle, false);
    // Pull has raised `count` by now. Stitches 1, 3, 5 and 7 come from the left, so the seventh
    // passes both tests, and the needle stays closed to touches.
    if (fromLeft && count == kStitches) {
        StartRoutine(Finish());
        co_return;
    }
    // The needle turns to the opposite pose for the next stitch; the margins and the guide depend
    // on that pose, so they come after the turn.
    co_await Tweens::Rotate(obj, fromLeft ? kUpRight : kLeft, 0.5f).SetEase(Ease::Linear);
    SetCollider(fromLeft);
    SetUserTouch(obj, true);
    StartSequence();
    SetBlackCircle(count + 1, true);
}

// Turns the loose thread into a stitch on the second line, while the first line goes on following
// the needle.
Routine Art04Needle::Pull(bool changeColor) {
    state = 1 - state;
    CurveLine* pulled = line[1];
    auto* renderer = static_cast<LineRenderer*>(pulled->renderer.Get());
    renderer->startColor = renderer->endColor = colors[1];
    // Copied before `count` rises: from then on Update leads the free thread to the new hole, and
    // the old end would be lost.
    for (int i = 0; i < 3; ++i) pulled->points[i]->SetPosition(line[0]->points[i]->Position());
    ++count;
    SetRedCirclePoint(count, true);
    Show(renderer, true);
    if (changeColor) {
        if (count == 1) Tweens::Tint(redCircle->Child(0)->Get<SpriteRenderer>(), colors[0], 0.5f);
        const Ref<LineRenderer> band(renderer);
        const Color sewn = colors[0];
        Tweens::Float(0, 1, 0.5f, Bind([band, sewn, pulling = colors[1]](float a) {
                          if (band) band->startColor = band->endColor = Lerp(pulling, sewn, a);
                      }));
    }
    // Bringing the middle point to the midpoint of the ends pulls the curve straight: ends at (0,
    // 1) and (2, 3) take it to (1, 2).
    const Vec2 middle = (pulled->points[0]->Position() + pulled->points[2]->Position()) * 0.5f;
    co_await Tweens::Move(pulled->points[1], middle, 0.5f);
    SetBlackCircle(count, false);
    Show(renderer, false);
    // The picture takes over from the line, with stitch 1 as child 0. `count` still belongs to
    // this stitch, since the needle takes no drag until Stitch has ended.
    imageLine->Child(count - 1)->SetActive(true);
}

void Art04Needle::OnRelease(Node* /*sender*/) {
    _sound = true;
    SetParticleEmission(particle, false);
}

void Art04Needle::SetCollider(bool value) const {
    auto* input = obj->Get<UserInput>();
    input->customPaddingLeft = value ? -0.5f : -1;
    input->customPaddingRight = value ? -0.2f : 0.5f;
    input->customPaddingTop = value ? 0 : -0.1f;
    input->customPaddingBottom = value ? 1.2f : 0.2f;
    input->RefreshColliderData();
}

// An index outside the holes is ignored. A marker that is shown flashes at full alpha and settles
// at 0.26.
void Art04Needle::SetBlackCircle(int index, bool value) const {
    if (index < 0 || index >= std::ssize(target)) return;
    Node* marker = target.at(index)->GetNode();
    auto* sprite = marker->Get<SpriteRenderer>();
    sprite->SetEnabled(value);
    Tweens::Fade(sprite, kMarkerAlpha, 0.3f).From(1.f);
}

void Art04Needle::SetRedCirclePoint(int index, bool value) const {
    redCircle->Child(index)->Get<SpriteRenderer>()->SetEnabled(value);
}

Routine Art04Needle::Finish() {
    Tweens::Tint(redCircle->Child(kStitches)->Get<SpriteRenderer>(), colors[0], 0.5f);
    PlaySound("doll_1_needle_scissors");
    co_await SlideIn(scissors, 0.8f);
    scissorsSk->Play("scissors");
    co_await Tweens::Move(scissors, scissorsPos[1]->Position(), 1);
    co_await After(1);
    GoToOutSide(scissors, Side::Right, kAwayX, 1);
    GoToOutSide(obj, Side::Right, kAwayX, 1);
    // The free thread ends at the last marker, so the marker has to leave together with the needle
    // for the thread to slide out whole.
    co_await GoToOutSide(target.back()->GetNode(), Side::Right, kAwayX, 1);
    for (const Ref<CurveLine>& thread : line) thread->GetNode()->SetActive(false);
    scissors->SetActive(false);
    obj->SetActive(false);
    Tweens::ScaleX(hole, 0, 0.5f);
    co_await Tweens::ScaleX(seam, 0, 0.5f);
    PlayEffect(ArtEffect::SeamClosed, hole->Position());
    co_await After(1);
    Tweens::LocalMove(stage, Vec2(0), 0.5f);
    Tweens::Scale(stage, 1, 0.5f);
    co_await After(1);
    magic->GetNode()->SetActive(true);
    SetSkeletonAnimation(magic, "magic");
    // The listener is added once and kept; a second one would run the ending twice.
    if (!_listening) {
        _listening = true;
        magic->onEvent.Add(Bind(&Art04Needle::HandleEvent));
    }
}

void Art04Needle::HandleEvent(const std::string& event) {
    if (event != "change") return;
    ShowDollImage(doll, 2);
    PlayEffect(ArtEffect::DollSewn, magic->GetNode()->Position());
    DelayCallback(2, Bind([this] { Done(); }));
}
