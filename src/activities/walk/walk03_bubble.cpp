/*
 * Runs a drag step in which a prop is waved to fill a gauge and then goes into a bag. Two sources
 * feed CreateBubbleRequest: OnDrag, when its timer runs out, and HandleEvent, when the baby raises
 * "closeeyes". Each request asks for two bubbles from a pool of hidden nodes. The request that
 * brings count to countMax sets state to 1 and sends for the bag; after that bubbles still fly but
 * are not counted. OnRelease chooses between the bag, the baby and simply putting the prop down.
 */
#include "activities/walk/walk03_bubble.h"

namespace {

constexpr float kGaugeSeconds = 0.5f;
constexpr float kUprightSeconds = 0.3f;
constexpr float kSecondBubble = 0.1f;
constexpr float kGrowSeconds = 0.3f;
constexpr float kFlightSeconds = 3;
constexpr float kInBagScale = 0.3f;
constexpr float kBlowPace = 0.8f;
constexpr float kAfterBag = 2;
constexpr int kPopEffectOffset = 5;
// Doubles as the baby's mark: CreateBubble takes a direction within 0.00001 of this one as a blow
// from the mouth, so HandleEvent must pass it unchanged.
const Vec2 kBabysWay{1, 0};

float WandBubbleScale() {
    return Random::Range(0.8f, 1.1f);
}

}  // namespace

void Walk03Bubble::Begin() {
    first = true;
    BringIn();
    gauge->SetCount(static_cast<float>(count), countMax, true);
    PlaySound("object_appear");
    Node* track = gauge->GetNode();
    track->SetLocalScale(0);
    Tweens::Scale(track, 1, kGaugeSeconds).SetEase(Ease::OutBack).OnUpdate(Bind([this] {
        gauge->InitGaugeIconPos();
    }));
    timer = timerMax;
    // Should Begin run again, a second handler would turn one blow into two requests.
    if (!_listening) {
        Baby()->onEvent.Add(Bind(&Walk03Bubble::HandleEvent));
        _listening = true;
    }
}

void Walk03Bubble::StartSequence() {
    GuideTo(state == 1 ? bag->GetBagTransform()->Child(0) : obj.Get());
}

void Walk03Bubble::HandleEvent(const std::string& event) {
    if (event == "closeeyes") CreateBubbleRequest(kBabysWay, Random::Range(1.8f, 2.1f));
}

void Walk03Bubble::CreateBubbleRequest(Vec2 direction, float scale) {
    // With 19 pairs counted, the next request makes 20, shrinks the gauge away and calls the bag;
    // state 1 then keeps this block from running again.
    if (state == 0 && count < countMax) {
        ++count;
        gauge->SetCount(static_cast<float>(count), countMax, false);
        if (count == countMax) {
            state = 1;
            Tweens::Scale(gauge->GetNode(), 0, kGaugeSeconds).SetEase(Ease::InBack);
            bag->MovePos(
                true, Bind([this] {
                    GuideOnce(ObjectTouchGuideWaitScaleWaveOneTime(bag->GetBagTransform()->Child(0)));
                    sequenceGuide.RewindAndKill();
                    bag->collider->SetEnabled(true);
                }));
        }
    }
    CreateBubble(0, direction, scale);
    // Captured by value, because the callback runs after this call has returned. Both bubbles
    // share scale and direction, but SetBubbleDir draws a separate course for each.
    DelayCallback(kSecondBubble, Bind([this, direction, scale] { CreateBubble(1, direction, scale); }));
}

void Walk03Bubble::CreateBubble(int index, Vec2 direction, float scale) {
    Node* bubble = nullptr;
    for (Node* waiting : bubbleParent->Children()) {
        if (!waiting->ActiveSelf()) {
            bubble = waiting;
            break;
        }
    }
    // The pool is the limit: with no hidden bubble left, nothing appears.
    if (!bubble) return;
    const bool fromWand = glm::distance(direction, kBabysWay) >= 0.00001f;
    bubble->SetPosition((fromWand ? bubblePos : mouthPos)[index]->Position());
    bubble->SetLocalScale(0);
    Tweens::Scale(bubble, scale, kGrowSeconds).SetEase(Ease::OutBack);
    Tweens::Move(bubble, bubble->Position() + SetBubbleDir(fromWand, direction), kFlightSeconds)
        .SetEase(Ease::Linear)
        .OnComplete(Bind([this, bubble = Ref(bubble)] {
            if (bubble) Pop(bubble);
        }));
    bubble->SetActive(true);
    PlaySound("walk_5_bubble");
}

void Walk03Bubble::Pop(Node* bubble) {
    PlaySound("walk_5_bubble_pop");
    EffectManager::Instance()->PlayEffect(NumberInName(bubble) + kPopEffectOffset, bubble->Position());
    bubble->SetActive(false);
}

// Only direction.x matters; the climb is drawn at random. A wand moved 2 units right with a draw
// of 3 gives 6, cut to 5, and the final factor makes it 3.5. The baby's x is 1, so its draw alone
// sets the distance, from 2.94 to 3.85.
Vec2 Walk03Bubble::SetBubbleDir(bool fromWand, Vec2 direction) const {
    Vec2 offset;
    if (fromWand) {
        offset.y = Random::Range(2.6f, 3.6f);
        offset.x = std::clamp(direction.x * Random::Range(2.f, 5.f), -5.f, 5.f);
    } else {
        offset.y = Random::Range(1.6f, 2.6f);
        offset.x = direction.x * Random::Range(4.2f, 5.5f);
    }
    return offset * 0.7f;
}

void Walk03Bubble::OnClick(Node* /*wand*/) {
    // The wand stands upright as the hand lets go of it.
    if (first) Tweens::LocalRotate(parent, 0, kUprightSeconds);
    Tweens::Kill(obj);
    StopSequence();
    TakeUp();
    SetBubbleAnimation(1);
    tempPos = GetMouseWorldPosition();
    _pace.Begin();
    SetParticleEmission(particle, true);
}

// Twinkling, twinkling again and clapping, round and round until something else plays.
void Walk03Bubble::SetBubbleAnimation(int round) {
    static constexpr std::array kRounds{"twinkle_01", "twinkle_02", "clap"};
    static constexpr std::array kSounds{"walk_5_{0}_twinkle_01", "walk_5_{0}_twinkle_02", "walk_5_{0}_clap"};
    // Rounds count from 1 and the arrays from 0: round 3 picks entry 2, the clap, and 3 % 3 + 1
    // leads back to round 1.
    const int i = (round - 1) % 3;
    PlaySound(BabyKey(kSounds[i]));
    Baby()->Play(StageAni(kRounds[i]), false, Bind([this, round] { SetBubbleAnimation(round % 3 + 1); }));
}

void Walk03Bubble::OnDrag(Node* /*wand*/) {
    // What is left of the timer carries over from one grab to the next, since OnClick does not
    // refill it.
    timer -= Time::Delta() * _pace.Frames();
    const Vec2 pointer = GetMouseWorldPosition();
    if (timer < 0) {
        CreateBubbleRequest(pointer - tempPos, WandBubbleScale());
        timer = timerMax;
    }
    tempPos = pointer;
}

void Walk03Bubble::OnRelease(Node* wand) {
    PutDown();
    SetParticleEmission(particle, false);
    // Before the gauge is full the bag is not considered, and the drop goes on to the test for the
    // baby.
    if (count == countMax && bag->Holds(obj)) {
        SetUserTouch(obj, false);
        PlaySound("object_put_in_01");
        bag->MoveToTrash(obj, WalkOrder::kInBag, kInBagScale, Bind(&Walk03Bubble::Landed));
        return;
    }
    if (!DroppedIn(obj, target)) {
        StartSequence();
        WalkData()->BabyIdleAni(Baby());
        return;
    }
    // The baby takes the wand and blows.
    obj->SetActive(false);
    wand->SetLocalPosition(wandHome->LocalPosition());
    Baby()->ClearTrack();
    SetSkeletonSlot(Baby(), "bubbles_stick", "bubbles_stick");
    Baby()->SetTimeScale(kBlowPace);
    PlaySound("object_select");
    PlaySound(BabyKey("walk_5_{0}_blow"));
    // The blow's bubbles come from the "closeeyes" event, not from here. This callback undoes the
    // slower pace, the stick in the slot and the hidden prop.
    Baby()->Play(StageAni("blow"), false, Bind([this] {
                     StartSequence();
                     Baby()->SetTimeScale(1);
                     SetSkeletonSlot(Baby(), "bubbles_stick", "");
                     obj->SetActive(true);
                     WalkData()->BabyIdleAni(Baby());
                 }));
}

void Walk03Bubble::Landed() {
    obj->SetActive(false);
    PlayEffect(WalkEffect::Packed, bag->GetBagTransform()->Position());
    bag->CloseBag(Bind([this] {
        bag->MovePos(false, Bind([this] { DelayCallback(kAfterBag, Bind([this] { Done(); })); }));
    }));
}

void Walk03Bubble::OnDisable() {
    BaseLifeCycle::OnDisable();
    for (Node* bubble : bubbleParent->Children()) {
        if (!bubble->ActiveSelf()) continue;
        Tweens::Kill(bubble);
        Pop(bubble);
        break;
    }
}
