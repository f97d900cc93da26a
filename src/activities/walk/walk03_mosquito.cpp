/*
 * Runs a step in which mosquitoes fly in, wander on two sides and bite the baby when five seconds
 * pass without a tap on one, until all ten are swatted. CreateMosquito sends them in waves one
 * second apart; after its arrival each chains its own flights through MoveMosquito. leftSide and
 * rightSide hold the living ones that have arrived; SetSide, Bitten and OnClick keep them up to
 * date, and Bite draws from them. A bite moves its mosquito to the other side and marks a spot in
 * WalkData, which the ointment step reads.
 */
#include "activities/walk/walk03_mosquito.h"

#include "framework/widgets/curve_lines.h"

namespace {

constexpr float kEntrySeconds = 2;
constexpr int kTurnTries = 1000;
constexpr float kBiteEvery = 5;
constexpr float kSecondsPerUnit = 0.25f;
constexpr float kAtTheBaby = 1.4f;
constexpr float kFallDistance = 12;
constexpr float kFallSeconds = 2;
constexpr float kFallTurn = -1080;
constexpr float kAfterTheLast = 2;

Walk03MosquitoMove* RemovedFrom(std::vector<Ref<Walk03MosquitoMove>>& side, const Walk03MosquitoMove* one) {
    std::erase_if(side, [one](const Ref<Walk03MosquitoMove>& each) { return each.Get() == one; });
    return nullptr;
}

}  // namespace

// One mosquito

Skeleton* Walk03MosquitoMove::Look() const {
    return GetNode()->Get<Skeleton>();
}

void Walk03MosquitoMove::SetParent() {
    col = GetNode()->Parent()->Get<Collider>();
}

void Walk03MosquitoMove::ChangeParent() {
    // Only the node moves here; col keeps the old side until MoveMosquito calls SetParent again.
    GetNode()->SetParent(col->GetNode()->Name() == "0" ? parents[1] : parents[0]);
}

void Walk03MosquitoMove::SetMosquito(Action callback) {
    SetParent();
    const int side = NumberInName(col->GetNode());
    const Node* entry = Random::Pick(startPos[side]->Children());
    Tweens::Move(GetNode(), entry->Position(), kEntrySeconds)
        .SetEase(Ease::Linear)
        .OnComplete(Bind([this, callback] {
            // Set before the callback, because SetSide passes over mosquitoes that are not in the
            // screen yet.
            isInScreen = true;
            callback();
            MoveMosquito();
        }));
}

void Walk03MosquitoMove::MoveMosquito() {
    SetParent();
    Node* path = nullptr;
    for (Node* waiting : pathParent->Children()) {
        if (!waiting->ActiveSelf()) {
            path = waiting;
            break;
        }
    }
    // Each wandering mosquito occupies a path, so there must be enough of them: without a hidden
    // one the method returns and no next flight follows.
    if (!path) return;
    path->SetPosition(GetNode()->Position());
    path->SetActive(true);
    // The search takes the first hidden child, so moving this one to the end gives the others
    // their turn first.
    path->SetSiblingIndex(pathParent->ChildCount() - 1);
    curve = path->Get<BezierPath>();
    // The path sits at the mosquito and is turned at random until its end falls within the side's
    // area. After 1000 misses the last turn is flown as it is, with the facing unchanged.
    for (int i = 0; i < kTurnTries; ++i) {
        path->SetRotation(static_cast<float>(Random::Int(0, 360)));
        const Vec2 end = curve->At(1).point;
        if (col->OverlapPoint(end)) {
            GetNode()->SetLocalScale({end.x > GetNode()->Position().x ? 1.f : -1.f, 1});
            break;
        }
    }
    tw = Tweens::Float(0, 1, Random::Range(2.f, 3.f), Bind([this](float t) {
                           if (curve) GetNode()->SetPosition(curve->At(t).point);
                       }))
             .SetEase(Ease::Linear)
             .OnComplete(Bind([this] {
                 if (curve) curve->GetNode()->SetActive(false);
                 MoveMosquito();
             }));
}

void Walk03MosquitoMove::StopMove() {
    tw.Kill();
    if (curve) curve->GetNode()->SetActive(false);
}

// The step

void Walk03Mosquito::Begin() {
    first = true;
    getCount = 0;
    _point = hitPos[TendraGameData::Instance()->ChosenBaby()];
    // The spots sit on the baby's marks.
    for (int spot = 0; spot < _point->ChildCount(); ++spot) {
        _point->Child(spot)->SetPosition(Baby()->BonePosition(fmt::format("scar{}", spot)));
    }
    WalkData()->butterflyLoop = false;
    WalkData()->BabyIdleAni(Baby());
    PlaySound("walk_6_mosquito");
    PlaySound("walk_6_narr_scream");
    StartRoutine(CreateMosquito());
    StartSequence();
    SetSide();
}

Routine Walk03Mosquito::CreateMosquito() {
    while (createCount < countMax) {
        // showCount is 1 until the first swat and 2 after it. The second test keeps a last wave
        // from running past the ten, as when 9 are out and 2 are due.
        for (int i = 0; i < showCount && createCount < countMax; ++i) {
            mosquitos[createCount]->SetMosquito(Bind(&Walk03Mosquito::SetSide));
            ++createCount;
        }
        co_await After(1);
    }
}

void Walk03Mosquito::SetSide() {
    const auto gather = [](const Node* side, std::vector<Ref<Walk03MosquitoMove>>& list) {
        for (const Node* child : side->Children()) {
            auto* mosquito = child->Get<Walk03MosquitoMove>();
            if (!mosquito || !mosquito->isInScreen || !mosquito->isAlive) continue;
            // SetSide runs after every arrival, so those already listed must not be added twice.
            if (std::ranges::find(list, Ref(mosquito)) == list.end()) list.push_back(mosquito);
        }
    };
    gather(sideParent[0], leftSide);
    gather(sideParent[1], rightSide);
}

void Walk03Mosquito::StartSequence() {
    SetGuide(SetTouchGuide());
}

Sequence Walk03Mosquito::SetTouchGuide() {
    Sequence timer = NewGuide(this, "", kBiteEvery, kForever);
    timer.AppendCallback(Bind(&Walk03Mosquito::Bite));
    return timer;
}

void Walk03Mosquito::Bite() {
    Walk03MosquitoMove* biter = nullptr;
    // The fuller side supplies the biter, and a tie goes to the right: 3 left and 2 right picks
    // from the left, 2 and 2 from the right. With both lists empty nobody bites.
    if (rightSide.size() < leftSide.size()) {
        biter = Random::Pick(leftSide);
        biter->GetNode()->SetLocalScale({1, 1});
    } else if (!rightSide.empty()) {
        biter = Random::Pick(rightSide);
        biter->GetNode()->SetLocalScale({-1, 1});
    }
    if (!biter) return;
    biter->isBite = true;
    biter->StopMove();
    // After three bites BiteCount is 3, 3 % 3 is 0, and the first spot in the order comes round
    // again.
    const int spot = WalkData()->randArr.index[BiteCount % 3];
    const Vec2 to = _point->Child(spot)->Position();
    // The time grows with the distance, which keeps the speed constant: 4 units take 1 second.
    const float seconds = glm::distance(biter->GetNode()->Position(), to) * kSecondsPerUnit;
    Tweens::Move(biter->GetNode(), to, seconds)
        .SetEase(Ease::Linear)
        .OnComplete(Bind([this, biter = Ref(biter), spot] {
            if (biter) Bitten(biter, spot);
        }));
}

void Walk03Mosquito::Bitten(Walk03MosquitoMove* mosquito, int spot) {
    // Read before ChangeParent, which alters the parent compared here.
    const bool wasLeft = mosquito->GetNode()->Parent() == sideParent[0].Get();
    mosquito->ChangeParent();
    RemovedFrom(wasLeft ? leftSide : rightSide, mosquito);
    (wasLeft ? rightSide : leftSide).push_back(mosquito);
    WalkData()->mosquitoArray[spot] = true;
    PlaySound(BabyKey("walk_6_{0}_hurt"));
    SetAnimation(Baby(), StageAni("hurt_01"), true);
    PlaySound("walk_6_mosquito_bite");
    mosquito->Look()->Play("bite", false, Bind([this, mosquito = Ref(mosquito), spot] {
                               SetSkeletonSlotColor(Baby(), fmt::format("scar{}", spot), Color::White());
                               ++BiteCount;
                               Baby()->Play(StageAni("hurt_02"), false,
                                            Bind([this] { WalkData()->BabyHurtAni(Baby()); }));
                               // The mark and the count are settled even if the mosquito is gone
                               // by now; just its return to wandering needs it.
                               if (!mosquito) return;
                               mosquito->isBite = false;
                               mosquito->Look()->Play("mosquito", true);
                               mosquito->MoveMosquito();
                           }));
}

void Walk03Mosquito::OnClick(Node* node) {
    StopSequence();
    // Even a tap that does not count as a swat restarts the five seconds.
    StartSequence();
    auto* mosquito = node->Get<Walk03MosquitoMove>();
    // A biter less than 1.4 units sideways from the baby's spots is out of reach; while it is
    // still farther off on its way, it can be swatted.
    if (!mosquito->isInScreen ||
        (mosquito->isBite && std::abs(node->Position().x - _point->Position().x) < kAtTheBaby)) {
        return;
    }
    PlaySound("walk_6_mosquito_die");
    PlayEffect(WalkEffect::Swatted, node->Position());
    SetUserTouch(node, false);
    showCount = 2;
    mosquito->isAlive = false;
    mosquito->isBite = false;
    RemovedFrom(leftSide, mosquito);
    RemovedFrom(rightSide, mosquito);
    ++getCount;
    mosquito->StopMove();
    mosquito->Look()->Play("die", true);
    // StopMove ends the wandering, which animates a number. This ends moves set on the node
    // itself, such as the approach to bite, which would compete with the fall.
    Tweens::Kill(node);
    Tweens::Rotate(node, kFallTurn, kFallSeconds, Tweens::Turn::Direct).SetEase(Ease::Linear);
    Tweens::MoveY(node, node->Position().y - kFallDistance, kFallSeconds).SetEase(Ease::InQuad);
    if (getCount == countMax) {
        StopSound("walk_6_mosquito");
        StopSequence();
        DelayCallback(kAfterTheLast, Bind([this] { Done(); }));
    }
}
