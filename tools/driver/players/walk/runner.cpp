/*
 * Steers the runner by flicks, at most one a call. Run scores the three lanes by what lies from 1
 * behind to 5 ahead, then moves one lane if a neighbour scores better. A clumsy player flicks only
 * for the lesson.
 */
#include "activities/walk/walk01_stage04.h"
#include "activities/walk/walk04_enemy.h"
#include "driver/players/walk_player.h"

namespace {

/// How far ahead of Vovud the player looks, and the finger's flick for one lane.
constexpr float kLookAhead = 5;
constexpr Vec2 kFlickFrom{0, -1.6f};
constexpr float kFlick = 0.35f;

bool IsGood(const Walk04EnemyCommon* thing) {
    return dynamic_cast<const Walk04EnemyItem*>(thing) != nullptr;
}

bool IsHarmless(const Walk04EnemyCommon* thing) {
    return dynamic_cast<const Walk04EnemyBird*>(thing) != nullptr;
}

}  // namespace

void WalkPlayer::Flick(float up) {
    Press(kFlickFrom);
    // An `up` of 1 ends the flick at y -1.25, and -1 ends it at -1.95.
    MoveTo(kFlickFrom + Vec2(0, up * kFlick), 0.02f);
    Release();
}

void WalkPlayer::Run(const Walk01Stage04& stage) {
    if (stage.IsWaitingForTheLesson()) {
        Flick(1);
        return;
    }
    if (!stage.IsRunning() || stage.isMoving || route == "clumsy") return;

    const Vec2 vovud = stage.vovud->GetNode()->Position();
    const bool boosted = stage.angryTime > 0;
    // Each lane gets a score for what is coming in it: what helps, and what holds up.
    std::array<float, 3> score{0, 0, 0};
    const auto weigh = [&](const Walk04EnemyCommon* thing) {
        const Vec2 at = thing->GetNode()->Position();
        if (!thing->GetNode()->ActiveSelf() || IsHarmless(thing) || at.x < vovud.x - 1 ||
            at.x > vovud.x + kLookAhead) {
            return;
        }
        int lane = 0;
        for (int i = 0; i < 3; ++i) {
            // A thing belongs to the lane whose position is nearest in height, so it need not sit
            // exactly on one.
            if (std::abs(stage.charPos[i]->Position().y - at.y) <
                std::abs(stage.charPos[lane]->Position().y - at.y)) {
                lane = i;
            }
        }
        // While boosted on the route "bitten", obstacles count as gains too, so the player steers
        // into them.
        const bool wanted = IsGood(thing) || (route == "bitten" && boosted);
        score[lane] += wanted ? 1 : -1;
    };
    for (const Walk04EnemyCommon* thing : stage.enemyList) weigh(thing);
    for (const Walk04EnemyCommon* walker : stage.moveEnemyList) weigh(walker);

    const int here = stage.vovudPosIndex;
    int best = here;
    for (const int lane : {here - 1, here + 1}) {
        // A strict comparison keeps the lane on a tie. Scores of 1, -1, 1 from lane 1 pick lane 0,
        // which is tried first and lies upwards.
        if (lane >= 0 && lane < 3 && score[lane] > score[best]) best = lane;
    }
    if (best != here) Flick(best < here ? 1 : -1);
}
