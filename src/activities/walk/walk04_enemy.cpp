/*
 * Lets the things on the road react to touch and report to the run through one callback. Awake
 * ties the box's trigger events to two virtual handlers; Init then places, arms and sorts the
 * thing, and the handler of its kind decides whether to report. Some kinds disarm themselves at
 * the first contact, and stay so until Init or SetTrigger arms them again.
 */
#include "activities/walk/walk04_enemy.h"

namespace {

constexpr float kLaneChangeSeconds = 0.3f;
constexpr float kFlightPace = 2;

int Lane(int index, int add) {
    // Ten orders to a lane keep a lower lane in front of the one above: a can gets 11, 21 or 31,
    // and the highest add, 15, still stays below the next lane's 21.
    return index * 10 + add;
}

}  // namespace

void Walk04EnemyCommon::Init(float xx, int index, Report callback) {
    eventCallback = std::move(callback);
    GetNode()->SetPosition({xx, pos[index]->Position().y});
    SetTrigger(true);
    SetOrder(index);
}

Renderer* Walk04EnemyCommon::Look() const {
    return GetNode()->Child(0)->Get<Renderer>();
}

void Walk04EnemyCommon::Tell(int event) {
    if (eventCallback) eventCallback(event, GetNode());
}

void Walk04EnemyCommon::Awake() {
    box->isTrigger = true;
    box->onTriggerEnter.Add(Bind([this](Node* other) { OnTriggerEnter(other); }));
    box->onTriggerExit.Add(Bind([this](Node* other) { OnTriggerExit(other); }));
}

void Walk04EnemyCan::SetOrder(int index) {
    Look()->sortingOrder = Lane(index, 11);
}

void Walk04EnemyCan::OnTriggerEnter(Node* other) {
    if (!isTrigger || !IsVovud(other)) return;
    Tell(WalkEvent::Can);
    // Disarmed after the report, so a can counts once however often it is touched again.
    SetTrigger(false);
}

void Walk04EnemyBanana::SetOrder(int index) {
    Look()->sortingOrder = Lane(index, 11);
}

void Walk04EnemyBanana::OnTriggerEnter(Node* other) {
    if (isTrigger && IsVovud(other)) Tell(WalkEvent::Banana);
}

void Walk04EnemyBanana::OnTriggerExit(Node* other) {
    // Leaving is told even when the peel has been disarmed in between, so the run does not miss
    // the end of a contact.
    if (IsVovud(other)) Tell(WalkEvent::BananaOut);
}

void Walk04EnemyPatch::SetOrder(int /*index*/) {
    // The same in every lane, and below 11, the lowest order of the other kinds, so mud and water
    // lie under whatever crosses them.
    Look()->sortingOrder = 10;
}

void Walk04EnemyPatch::OnTriggerEnter(Node* other) {
    if (IsVovud(other)) Tell(enterEvent);
}

void Walk04EnemyPatch::OnTriggerExit(Node* other) {
    if (IsVovud(other)) Tell(exitEvent);
}

void Walk04EnemyItem::SetOrder(int index) {
    Look()->sortingOrder = Lane(index, 15);
}

void Walk04EnemyItem::OnTriggerEnter(Node* other) {
    if (!IsVovud(other)) return;
    Tell(WalkEvent::Item);
    // Hidden only after the report, so the callback still gets an active node. Init does not show
    // it again.
    GetNode()->SetActive(false);
}

void Walk04EnemyBird::Init(float xx, int index, Report callback) {
    // Must come before the base Init, which calls SetOrder, and that already uses the skeleton.
    sk = GetNode()->Child(0)->Get<Skeleton>();
    Walk04EnemyCommon::Init(xx, index, std::move(callback));
    sk->SetTimeScale(1);
    sk->Play("idle", true);
}

void Walk04EnemyBird::SetOrder(int index) {
    sk->sortingOrder = Lane(index, 12);
}

void Walk04EnemyBird::OnTriggerEnter(Node* other) {
    // Another obstacle with "Enemy" in its name scares the bird too, and the run hears of neither
    // case.
    if (!isTrigger || (!IsVovud(other) && other->Name().find("Enemy") == std::string::npos)) return;
    sk->SetTimeScale(kFlightPace);
    PlaySound("walk_9_bird");
    sk->Play("fly", false);
    SetTrigger(false);
}

void Walk04EnemyMoveEnemy::Init(float xx, int index, Report callback) {
    Walk04EnemyCommon::Init(xx, index, std::move(callback));
    lineNum = index;
}

void Walk04EnemyMoveEnemy::SetOrder(int index) {
    Look()->sortingOrder = Lane(index, 13);
}

void Walk04EnemyMoveEnemy::OnTriggerEnter(Node* other) {
    if (IsVovud(other)) {
        if (!isTrigger) return;
        Tell(WalkEvent::Walker);
        SetTrigger(false);
        if (!soundId.empty()) PlaySound(soundId);
        return;
    }
    const std::string& name = other->Name();
    if (name == "Can" || name == "Banana" || name == "Muddy" || name == "Water") MoveLine();
}

void Walk04EnemyMoveEnemy::MoveLine() {
    if (lineNum == 0 || lineNum == 2) {
        lineNum = 1;
    } else if (lineNum == 1) {
        // From the middle lane either side is equally likely; from an outer lane the only way is
        // back to the middle.
        lineNum = GetProbability(50) ? 2 : 0;
    } else {
        return;
    }
    Move();
}

void Walk04EnemyMoveEnemy::MoveUp() {
    // Needs lane 1 or 2, as there is no height above lane 0; MoveDown likewise needs lane 0 or 1.
    --lineNum;
    Move();
}

void Walk04EnemyMoveEnemy::MoveDown() {
    ++lineNum;
    Move();
}

void Walk04EnemyMoveEnemy::Move() {
    Tweens::MoveY(GetNode(), pos[lineNum]->Position().y, kLaneChangeSeconds)
        .SetEase(Ease::Linear)
        .OnComplete(Bind([this] { SetOrder(lineNum); }));
}
