#include "play_room/lobby/lobby_baby.h"

#include "framework/activity.h"
#include "play_room/lobby/lobby_effects.h"
#include "play_room/lobby/lobby_orders.h"

namespace {

struct Pastime {
    const char* animation;
    bool hasVoice;
    bool isJoyful;
};

constexpr std::array<Pastime, 5> kPastimes{{
    {"laugh", true, true},
    {"sit", false, false},
    {"yawn", true, false},
    {"cry", true, false},
    {"clap", true, true},
}};

constexpr float kSwollen = 1.1f;
constexpr float kHopHeight = 1.5f;
constexpr float kHopSeconds = 0.5f;
constexpr float kReturnSeconds = 1.8f;
constexpr float kRestAfterReturn = 2;
/// In the viewport: how far from the edge, and how high, a returning baby stops.
constexpr Vec2 kReturnPlace{0.25f, 0.2f};

}  // namespace

std::string LobbyBaby::Voice(std::string_view what) const {
    return fmt::format("contents_{}_{}", TendraGameData::Instance()->GetBabyGender(babyIndex), what);
}

void LobbyBaby::SetAni() {
    StopMove();
    const std::size_t draw = Random::Int(0, kPastimes.size() + 1);
    if (draw == kPastimes.size()) {
        SetMove();
        return;
    }
    const Pastime& pastime = kPastimes[draw];
    if (pastime.isJoyful) LobbyEffect::Play(LobbyEffect::kJoy, Position());
    if (pastime.hasVoice) PlaySound(Voice(pastime.animation));
    PlayThenWalk(pastime.animation);
}

void LobbyBaby::SetOrder(int order) {
    CommonCharDrag::SetOrder(order);
    talk->sortingOrder = order + LobbyOrder::kBubbles - LobbyOrder::kCharacters;
    Bubble()->Get<SpriteRenderer>()->sortingOrder = talk->sortingOrder;
}

void LobbyBaby::BabyStop() {
    tw.Kill();
    StopMove();
}

void LobbyBaby::SetBaby(bool isNew) {
    if (isNew) effect->SetActive(true);
}

void LobbyBaby::OnClick() {
    CommonCharDrag::OnClick();
    PlaySound("object_select");
    PlaySound(Voice("float"));
}

void LobbyBaby::Update() {
    CommonCharDrag::Update();
    // Not only when the finger moves: the baby floats on after it has stopped.
    if (isDrag) onCarried.Invoke(Position());
}

void LobbyBaby::OnRelease() {
    CommonCharDrag::OnRelease();
    StopSound(Voice("float"));
    onLetGo.Invoke();
    onCarried.Invoke(std::nullopt);
}

void LobbyBaby::Land() {
    PlaySound(Voice("land"));
    PlayLanding();
}

void LobbyBaby::TutoLand(const Action& act) {
    LobbyEffect::Play(LobbyEffect::kLanding, Position());
    PlaySound(Voice("land"));
    SetSkeletonAnimation(sk, "land-sit", true, true, act);
}

void LobbyBaby::ReturnBaby(bool fromLeft) {
    Interrupt();
    returnAni = true;
    sk->Play("crawl", true);
    Face(fromLeft);

    const auto inView = [&](float fromEdge) {
        return cam->ViewportToWorld({fromLeft ? fromEdge : 1 - fromEdge, kReturnPlace.y});
    };
    const Vec2 scatter{Random::Range(-1, 1), Random::Range(-1, 0.2f)};
    Tweens::Move(GetNode(), inView(kReturnPlace.x) + scatter, kReturnSeconds)
        .From(inView(-kFarOutside))
        .SetEase(Ease::Linear)
        .OnComplete(Bind(&LobbyBaby::ArriveInView));
}

void LobbyBaby::ArriveInView() {
    returnAni = false;
    const bool laughs = GetProbability(50);
    if (laughs) PlaySound(Voice("laugh"));
    sk->Play(laughs ? "laugh" : "sit", true);
    tw = DelayCallback(kRestAfterReturn, Bind(&LobbyBaby::SetAni));
}

void LobbyBaby::EnterGame(int gameIndex, Vec2 target, Action arrived) {
    PlaySound(Voice("laugh"));
    sk->Play("laugh", true);
    OffTalk();

    Sequence(this)
        .Append(Tweens::MoveY(GetNode(), target.y + kHopHeight, kHopSeconds / 2).SetEase(Ease::OutQuad))
        .Append(Tweens::MoveY(GetNode(), target.y, kHopSeconds / 2).SetEase(Ease::InQuad))
        .Insert(0, Tweens::MoveX(GetNode(), target.x, kHopSeconds).SetEase(Ease::Linear))
        .OnComplete(Bind([this, gameIndex, arrived] {
            TendraGameData::Instance()->BeginVisit({babyIndex, gameIndex, gameIndex == Wish()});
            arrived();
        }));
}

int LobbyBaby::Wish() const {
    return TendraGameData::Instance()->WishOf(babyIndex);
}

bool LobbyBaby::MayStandAt(Vec2 point) const {
    // Of the view's width, at each side: room for the bubble, which stands out to one side of the baby.
    constexpr float kWishingMargin = 0.12f;
    if (!CommonCharDrag::MayStandAt(point)) return false;
    if (!_isWishing) return true;
    const float x = cam->WorldToViewport(point).x;
    return x > kWishingMargin && x < 1 - kWishingMargin && !CrowdsABubble(point);
}

bool LobbyBaby::CrowdsABubble(Vec2 point) const {
    const Rect mine = Bubble()->Get<SpriteRenderer>()->Bounds();
    const Vec2 shift = point - Position();
    const Rect moved{mine.min + shift, mine.max + shift};
    return std::ranges::any_of(others, [&](const LobbyBaby* other) {
        if (!other->IsWishing()) return false;
        const Rect theirs = other->Bubble()->Get<SpriteRenderer>()->Bounds();
        // Two that already meet, as where the child put one down, may still part.
        return moved.Overlaps(theirs) &&
               glm::distance(moved.Center(), theirs.Center()) < glm::distance(mine.Center(), theirs.Center());
    });
}

void LobbyBaby::SetTalk() {
    _isWishing = true;
    Tweens::Scale(Bubble(), 1, 0.8f)
        .From(Vec2(0))
        .SetEase(Ease::OutBack)
        .OnComplete(Bind(&LobbyBaby::OnReleaseTalk));
}

void LobbyBaby::OffTalk() {
    _isWishing = false;
    Tweens::Kill(Bubble());
    Tweens::Scale(Bubble(), 0, 0.5f);
}

void LobbyBaby::OnClickTalk() {
    Tweens::Kill(Bubble());
    Tweens::Scale(Bubble(), kSwollen, 0.3f);
}

void LobbyBaby::OnReleaseTalk() {
    Tweens::Kill(Bubble());
    Tweens::Scale(Bubble(), kSwollen, 1)
        .From(Vec2(1))
        .SetEase(Ease::Linear)
        .SetLoops(kForever, LoopType::Yoyo);
}
