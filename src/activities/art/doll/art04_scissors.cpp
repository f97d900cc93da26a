/*
 * Moves the scissors by `ratio`, a share of the way round a closed line, instead of letting the
 * finger carry them. A tap calls Place, whose callback switches to kCutting; the first sideways
 * drag picks a direction, and further drags move `ratio` while the finger is near and ahead. At
 * the end OnComplete starts Drop, which after the first cut lays out the fabric again through
 * ResetPabric and waits for another tap, and after the second goes on to Join. The step finishes
 * on the magic's "change" event.
 */
#include "activities/art/doll/art04_scissors.h"

#include "activities/art/doll/art04_fabric.h"
#include "framework/toolbox/textures.h"
#include "framework/widgets/curve_lines.h"

namespace {

/// The finger must stay this near the scissors to lead them.
constexpr float kReach = 2;
// Shares of the way round, for each direction: how far ahead the heading is read, how much one
// frame adds for each unit between finger and scissors, and where the cut counts as done.
constexpr double kForwardLook = 0.001;
constexpr double kForwardStep = 0.003;
constexpr double kForwardEnd = 0.98;
constexpr double kBackwardLook = 0.004;
constexpr double kBackwardStep = -0.002;
constexpr double kBackwardEnd = 0.02;
/// The steps above are for a drag event in each frame; a slower picture counts up to this many frames in one.
constexpr float kMostFramesAStep = 4;
constexpr int kFallingSheetOrder = 18;
constexpr int kSheetOrder = 5;
constexpr float kPieceX = 2.2f;
constexpr float kAboveView = 10;
/// The share of the line that the guide's hand leads the scissors along.
constexpr double kGuidedShare = 0.15;

// A vector too short to have a direction becomes zero, which gives 90 degrees, and OnDrag refuses
// that. The clamp keeps rounding from pushing the cosine past 1, where acos has no result.
float DegreesBetween(Vec2 a, Vec2 b) {
    const auto unit = [](Vec2 v) { return glm::length(v) < 1e-5f ? Vec2(0) : glm::normalize(v); };
    const float cosine = glm::dot(unit(a), unit(b));
    return Degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f)));
}

}  // namespace

void Art04Scissors::Begin() {
    const int id = ArtData()->dollId;
    // The sheet lies ready however the step was reached.
    meterial->Parent()->SetActive(true);
    meterial->SetLocalPosition(Vec2(0));
    for (int i = 0; i < meterial->ChildCount(); ++i) meterial->Child(i)->SetActive(i == id);
    Node* set = Set();
    const Color tint = FabricColor(ArtData()->dollColor);
    for (const int child : {0, 2, 3}) set->Child(child)->Get<SpriteRenderer>()->color = tint;
    white->Get<SpriteRenderer>()->color = tint;
    _scratch = set->Child(1)->Child(0)->Get<Scratch>();
    if (!_scratch->sketchTexture) _scratch->sketchTexture = CopyTexture2D(cutLine.at(id));
    // The sheet lies centred on its place, and the line's picture is not centred on its pivot.
    _scratch->sketchLocalPos = cutLine.at(id).Bounds().Center();
    _scratch->SketchInit();
    _path = pathParent->Child(id)->Child(0)->Get<BezierPath>();
    Tweens::Fade(set->Child(1)->Get<SpriteRenderer>(), 1, 0.5f).From(0.f);
    // The second piece waits ten units to the right of its place until Join brings it in.
    set->Child(3)->SetX(set->Child(3)->Position().x + kAboveView);
    // The backing hangs on the set, so that it goes up and comes down with it in ResetPabric.
    white->SetParent(set, true);
    white->SetActive(true);
    _particle.clear();
    for (ParticleSystem* each :
         effectParent->Child(ArtData()->dollColor)->GetAllInChildren<ParticleSystem>(true)) {
        _particle.emplace_back(each);
    }
    DelayCallback(1, Bind([this] { BringIn(); }));
}

void Art04Scissors::StartSequence() {
    if (state != kCutting) {
        GuideTo(obj);
        return;
    }
    // Until a cut has its direction it goes the way the line sets off.
    const double from = dir == -1 ? 0 : ratio;
    // With `ratio` at 0.6 the hand leads to 0.75 forwards and to 0.45 backwards; P clamps a target
    // beyond either end.
    const double to = dir == 1 ? from - kGuidedShare : from + kGuidedShare;
    cutGuide->startSpot->SetPosition(P(from));
    cutGuide->endSpot->SetPosition(P(to));
    SetGuide(ShowingHand(NewGuide(this, "", kGuideDelay, kForever).AppendCallback(blades->Bind([this] {
        blades->Play("scissors");
    })),
                         cutGuide->GetNode()));
}

void Art04Scissors::StopSequence() {
    if (cutGuide) cutGuide->GetNode()->SetActive(false);
    BaseLifeCycle::StopSequence();
}

void Art04Scissors::SetParticle(bool value) const {
    for (const Ref<ParticleSystem>& each : _particle) SetParticleEmission(each, value);
}

Vec2 Art04Scissors::P(double t) const {
    return _path->At(static_cast<float>(std::clamp(t, 0.0, 1.0))).point;
}

void Art04Scissors::OnClick(Node* sender) {
    if (state == kWaiting) {
        SetUserTouch(sender, false);
        Tweens::Kill(sender);
        LowerHand();
        Place(sender);
    } else if (state == kWaitingAgain) {
        // The helping hand was lowered at the first tap, so the second cut needs only the placing.
        SetUserTouch(sender, false);
        Place(sender);
    } else if (state == kCutting) {
        PlaySound("object_select");
        _scratch->isTouchReady = true;
        // The press point is what the first drag is compared with to choose the direction.
        _prePos = GetMouseWorldPosition();
        _pace.Begin();
        blades->Play("scissors", true);
        PlaySound("doll_1_scissors");
        StopSequence();
    } else {
        StopSequence();
    }
}

void Art04Scissors::Place(Node* scissors) {
    PlaySound("doll_1_scissors_stick");
    StopSequence();
    DoMoveVertical(scissors, P(0), 0.5f, Bind([this, scissors] {
                       SetUserTouch(scissors, true);
                       // Set on arrival and before StartSequence, which would otherwise point at
                       // the scissors instead of showing the way along the line.
                       state = kCutting;
                       pathParent->Child(ArtData()->dollId)->SetActive(true);
                       StartSequence();
                   }));
}

void Art04Scissors::OnDrag(Node* sender) {
    const Vec2 now = GetMouseWorldPosition();
    const float frames = _pace.Frames(kMostFramesAStep);
    if (state != kCutting) return;
    if (glm::distance(now, sender->Position()) >= kReach) return;
    // The line sets off to the left, so a first move to the left cuts forwards from 0, and one to
    // the right cuts backwards from 1. A purely vertical move decides nothing, and `_prePos` stays
    // at the press point until there is a sideways difference.
    if (dir == -1) {
        if (_prePos.x > now.x) {
            dir = 0;
            ratio = 0;
        } else if (_prePos.x < now.x) {
            dir = 1;
            ratio = 1;
        } else {
            return;
        }
        _scratch->SketchStart();
    }
    effectParent->SetPosition(sender->Position());
    SetParticle(true);
    const bool forward = dir == 0;
    const Vec2 ahead = P(ratio + (forward ? kForwardLook : -kBackwardLook));
    const Vec2 here = P(ratio);
    // The finger has to pull within 90 degrees of the line's own heading; a finger behind the
    // scissors leaves them where they are.
    if (DegreesBetween(ahead - here, now - _prePos) >= 90) return;
    Advance(frames * (forward ? kForwardStep : kBackwardStep), ahead, here, now);
    if (forward ? ratio > kForwardEnd : ratio < kBackwardEnd) {
        SetUserTouch(sender, false);
        OnComplete();
    }
}

void Art04Scissors::Advance(double step, Vec2 ahead, Vec2 here, Vec2 now) {
    Node* scissors = obj;
    scissors->SetRotation(GetAngle(here, ahead));
    // The farther the finger, the faster the cut: one frame forwards at a distance of 1.5 adds
    // 0.003 * 1.5 = 0.0045. The reach of 2 and the cap of four frames keep one step below 0.024.
    ratio += step * glm::distance(now, scissors->Position());
    scissors->SetPosition(P(ratio));
    // From here on the finger is measured from the scissors, not from its own last place.
    _prePos = scissors->Position();
}

// `dir` and `ratio` stay as they are, so the next press goes on from where the cut stopped.
void Art04Scissors::OnRelease(Node* /*sender*/) {
    StopSound("doll_1_scissors");
    SetParticle(false);
    _scratch->isTouchReady = false;
    blades->PlayEmpty();
}

void Art04Scissors::OnComplete() {
    Node* scissors = obj;
    SetUserTouch(scissors, false);
    StopSound("doll_1_scissors");
    StopSequence();
    white->SetActive(false);
    blades->PlayEmpty();
    if (dir == 1) {
        ratio = kBackwardLook;
        scissors->SetRotation(GetAngle(P(kBackwardLook), P(0)));
    } else {
        ratio = 0.99;
        scissors->SetRotation(GetAngle(P(0.99), P(0.991)));
    }
    // The line is closed, so its start and its end are one place, and P(1) serves both directions.
    scissors->SetPosition(P(1));
    SetParticle(false);
    _scratch->isTouchReady = false;
    StartRoutine(Drop());
}

Routine Art04Scissors::Drop() {
    co_await After(1);
    Node* set = Set();
    Node* sheet = set->Child(0);
    set->Child(1)->SetActive(false);
    // In front of the other fabric while it falls; ResetPabric sets the order back, so that the
    // sheet covers the cut piece again.
    sheet->Get<SpriteRenderer>()->sortingOrder = kFallingSheetOrder;
    Tweens::Rotate(sheet, -10, 0.5f);
    PlaySound("object_disappear_02");
    co_await GoToOutSide(sheet, Side::Bottom, 10, 2);
    Node* scissors = obj;
    Node* piece = set->Child(2);
    if (count == 0) {
        Tweens::Rotate(scissors, 45, 0.5f);
        co_await DoMoveVertical(scissors, tempPos->Position(), 0.5f);
        PlaySound("object_disappear_02");
        co_await GoToOutSide(piece, Side::Left, kAwayX, 0.8f);
        count = 1;
        co_await ResetPabric();
        SetUserTouch(scissors, true);
        state = kWaitingAgain;
        StartSequence();
    } else {
        PlaySound("object_disappear");
        co_await GoToOutSide(scissors, Side::Right, kAwayX, 0.8f);
        co_await Join();
    }
}

Routine Art04Scissors::ResetPabric() {
    // Cleared so that the second cut can pick its own direction; `ratio` is set together with it.
    dir = -1;
    Node* set = Set();
    // The set is put together again above the view and then comes down. The outline fades in only
    // after the landing.
    set->SetPosition({0, kAboveView});
    white->SetActive(true);
    Node* sheet = set->Child(0);
    sheet->SetLocalPosition(Vec2(0));
    sheet->SetLocalRotation(0);
    set->Child(2)->SetLocalPosition(set->Child(1)->LocalPosition());
    Node* outline = set->Child(1);
    outline->SetActive(true);
    outline->Get<SpriteRenderer>()->color.a = 0;
    sheet->Get<SpriteRenderer>()->sortingOrder = kSheetOrder;
    _scratch->SketchInit();
    co_await After(0.5f);
    co_await Tweens::LocalMoveY(set, 0, 0.5f).SetEase(Ease::OutBack);
    co_await Tweens::Fade(outline->Get<SpriteRenderer>(), 1, 0.5f).From(0.f);
}

// Child 2 is the piece just cut. Child 3 stands for the first one, because child 2 played that
// part too before ResetPabric put it back under the sheet.
Routine Art04Scissors::Join() {
    Node* set = Set();
    Node* piece = set->Child(2);
    Node* second = set->Child(3);
    co_await Tweens::MoveX(piece, -kPieceX, 0.5f);
    PlaySound("doll_1_doll_overlap");
    second->SetX(kAboveView);
    Tweens::MoveY(second, 1, 0.4f).SetRelative().SetLoops(2, LoopType::Yoyo);
    co_await Tweens::MoveX(second, kPieceX, 0.8f);
    for (Node* each : {piece, second}) {
        Tweens::MoveY(each, 1, 0.25f).SetRelative().SetLoops(2, LoopType::Yoyo);
        Tweens::MoveX(each, 0, 0.5f);
    }
    // The magic starts 0.1 seconds before the pieces meet in the middle, as their moves take 0.5.
    co_await After(0.4f);
    magic->GetNode()->SetActive(true);
    magic->Play("magic");
    if (!_listening) {
        _listening = true;
        magic->onEvent.Add(Bind(&Art04Scissors::HandleEvent));
    }
}

// The listener stays, and ignores what comes after the first "change".
void Art04Scissors::HandleEvent(const std::string& event) {
    if (event != "change" || IsDone()) return;
    PlayEffect(ArtEffect::DollMade, magic->GetNode()->Position());
    Done();
}
