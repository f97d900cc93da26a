/*
 * Decorates the train and then rides it, with Act choosing the half from the running step. The
 * task stickers that Decorate picks follow the route's pair in kTaskRoutes, and SeatDolls fills
 * the seats before it presses done. On the ride the departure popup comes before a task on the
 * track, and a task before the boost lever. Counters and spent slips are kept in the player, so
 * what a call does depends on the calls before it.
 */
#include "driver/players/train_player.h"

#include "activities/train/train02_scrollbar.h"
#include "activities/train/train03_obstacle.h"
#include "activities/train/train03_popup.h"
#include "activities/train/train_stage02.h"
#include "activities/train/train_stage03.h"

namespace {

/// Away from every spot, car and seat.
constexpr Vec2 kNowhere{4.6f, 0.6f};
/// Far enough up to pull a doll out of the strip.
constexpr Vec2 kPullOut{0, 0.9f};
/// Where a doll may be taken from the strip, clear of its blurred ends.
constexpr float kDollReach = 3.2f;
/// The crank wants three turns; a little more makes sure of them.
constexpr float kCrankTurns = 3.3f;
/// Beyond the end of the pull lever's arc, measured from up, counter-clockwise.
constexpr float kPulledDegrees = 95;

// Each pair holds the names of the stickers wanted for the first and second task stop. The first
// row is also the fallback in WantedTask, so moving it changes what the other routes meet.
const std::array<std::pair<std::string, std::array<int, 2>>, 3> kTaskRoutes{{
    {"crank+crane", {0, 1}},
    {"crane+lever", {1, 2}},
    {"lever+crank", {2, 0}},
}};

}  // namespace

std::vector<std::string> TrainPlayer::Routes() {
    std::vector<std::string> routes;
    for (const auto& [name, tasks] : kTaskRoutes) routes.push_back(name);
    routes.insert(routes.end(), {"clumsy", "boost"});
    return routes;
}

// Routes without a row, such as "clumsy" and "boost", take the first row's tasks. `taskStop` must
// be 0 or 1, since it indexes a pair.
int TrainPlayer::WantedTask(int taskStop) const {
    for (const auto& [name, tasks] : kTaskRoutes) {
        if (name == route) return tasks[taskStop];
    }
    return kTaskRoutes.front().second[taskStop];
}

void TrainPlayer::Act() {
    const BaseLifeCycle* running = BaseLifeCycle::Running();
    if (const auto* decorating = dynamic_cast<const TrainStage02*>(running)) Decorate(*decorating);
    if (const auto* ride = dynamic_cast<const TrainStage03*>(running)) Ride(*ride);
}

void TrainPlayer::Decorate(const TrainStage02& stage) {
    const int kind = stage.CurrentKind();
    if (kind == TrainStage02::kDollTray) {
        SeatDolls(stage);
        return;
    }
    std::vector<Node*> items;
    for (Node* item : stage.Items(kind)) {
        if (CanTouch(item)) items.push_back(item);
    }
    if (items.empty()) return;
    // A sticker for a task stop chooses the obstacle; any other choice follows the turn.
    const bool taskSticker = kind == 1;
    const int turn = stage.curIndex;
    // Turns 0 to 2 ask for the first stop's sticker, later ones for the second's. For other kinds
    // the turn wraps round the items in reach: turn 5 with 4 items gives items[1].
    const int wanted = taskSticker ? WantedTask(turn < 3 ? 0 : 1) : turn % static_cast<int>(items.size());
    // Stays the choice when the wanted task sticker is not in reach.
    Node* item = items.front();
    for (Node* candidate : items) {
        if (taskSticker && candidate->Name() == std::to_string(wanted)) item = candidate;
    }
    if (!taskSticker) item = items[wanted];
    const bool miss = Slips(kind <= 2 ? "sticker" : "skin");
    const Collider* target = stage.targets[kind];
    Drag(item, miss ? kNowhere : DropSpotOn(target->GetNode(), target, item->Position() - SpotOn(item)),
         0.8f);
    Wait(0.5f);
}

void TrainPlayer::SeatDolls(const TrainStage02& stage) {
    const Train02Scrollbar& strip = *stage.strip;
    if (strip.IsHeld()) return;
    const int wanted = route == "crane+lever" ? 4 : 1;
    // A clumsy player comes through here over several calls: it swipes the strip, misses with a
    // doll, seats one, slips off the done button, and then presses it.
    if (_dollsDropped >= wanted) {
        if (Slips("done button")) {
            const Node* face = stage.doneButton->doneButton->Child(0);
            if (!CanTouch(face)) return;
            Press(face->Position());
            MoveTo(face->Position() + Vec2(-2, -1.5f), 0.4f);
            Release();
            Wait(1);
            return;
        }
        PressDone(*stage.doneButton);
        return;
    }
    if (Slips("strip")) {
        const Vec2 middle = strip.mask->Center();
        Swipe(middle + Vec2(1.5f, 0), middle + Vec2(-1.5f, 0), 0.8f);
        return;
    }
    const Node* doll = nullptr;
    for (const Node* holder : strip.Holders()) {
        const Node* candidate = holder->Child(0);
        // The search goes on after a match, so the last doll in reach is taken.
        if (std::abs(candidate->Position().x) < kDollReach && CanTouch(candidate)) doll = candidate;
    }
    if (!doll) return;
    // The fourth doll takes the first one's place.
    const int seat = _dollsDropped % 3;
    const Vec2 spot = SpotOn(doll);
    const Vec2 grip = doll->Position() - spot;
    Press(spot);
    MoveTo(spot + kPullOut, 0.3f);
    const bool miss = Slips("doll");
    const Collider* target = stage.targets[TrainStage02::kFirstSeat + seat];
    MoveTo(miss ? kNowhere : DropSpotOn(target->GetNode(), target, grip), 0.6f);
    Release();
    // A missed doll is not counted, so the next call tries the same seat again.
    if (!miss) ++_dollsDropped;
    Wait(0.6f);
}

void TrainPlayer::Ride(const TrainStage03& stage) {
    if (stage.popup->IsActiveAndEnabled()) {
        PullDepartureLever(stage);
        return;
    }
    if (stage.CurrentTask()) {
        ClearTrack(stage);
        return;
    }
    if (route == "boost") Boost(stage);
}

void TrainPlayer::PullDepartureLever(const TrainStage03& stage) {
    const Train03Popup& popup = *stage.popup;
    const Node* handle = popup.stickFake;
    if (!CanTouch(handle)) return;
    const Vec2 far = popup.pos[1]->Position();
    Press(SpotOn(handle));
    if (Slips("flick")) {
        // Moving in no time and letting go at once makes the flick. The proper pull below takes
        // 1.5 seconds and holds the far end for another before the release.
        MoveTo({far.x, SpotOn(handle).y}, 0);
        Release();
        Wait(1.5f);
        return;
    }
    MoveTo({far.x, SpotOn(handle).y}, 1.5f);
    Wait(1);
    Release();
    Wait(1);
}

void TrainPlayer::Boost(const TrainStage03& stage) {
    const Node* lever = stage.lever;
    // The grip is read once from the lever's position, so a lever that is still tweening is left
    // for a later call.
    if (!CanTouch(lever) || Tweens::IsTweening(lever)) return;
    const Vec2 grip = lever->Position();
    Press(grip);
    MoveTo(grip - Vec2(0, 1.5f), 0.3f);
    // The count is of pulls already made, so the second pull is the one held on to; the others are
    // let go as soon as the lever is down.
    if (!_heldIntoStop && _legsBoosted == 1) {
        // Holds on until the stop takes the lever away.
        _heldIntoStop = true;
        WaitUntil([lever, this] { return !CanTouch(lever); }, 60);
        if (!CanTouch(lever)) Release();
    } else {
        Release();
        Wait(2.5f);
    }
    ++_legsBoosted;
}

void TrainPlayer::ClearTrack(const TrainStage03& stage) {
    Train03ObstacleCommon* task = stage.CurrentTask();
    // The waits below end at this same value, so a finished task gets no further gesture.
    if (task->value >= 1) return;
    if (const auto* crank = dynamic_cast<const Train03Obstacle00*>(task)) {
        if (!CanTouch(crank->stick)) return;
        const Vec2 hub = crank->center->Position();
        Press(crank->stick->Position());
        // The radius is the stick's own distance from the hub, which keeps the pointer on the
        // circle where it pressed.
        Circle(hub, glm::distance(crank->stick->Position(), hub), kCrankTurns);
        Release();
    } else if (const auto* crane = dynamic_cast<const Train03Obstacle01*>(task)) {
        const Node* button = crane->GetNode();
        if (!CanTouch(button)) return;
        Press(SpotOn(button));
        // The first clumsy press gives up after 2 instead of 6. If that leaves the value below 1,
        // a later call presses again.
        WaitUntil([crane] { return crane->value >= 1; }, Slips("crane") ? 2 : 6);
        Release();
    } else if (const auto* lever = dynamic_cast<const Train03Obstacle02*>(task)) {
        const Node* grip = lever->input->GetNode();
        if (!CanTouch(grip)) return;
        const Vec2 pivot = lever->center->Position();
        const float reach = glm::distance(grip->Position(), pivot);
        const float radians = Radians(kPulledDegrees);
        Press(grip->Position());
        // Up is 0 degrees and the angle grows to the left: 95 gives about (-1.00, -0.09) times the
        // reach, left of the pivot and just below it.
        MoveTo(pivot + reach * Vec2(-std::sin(radians), std::cos(radians)), 0.8f);
        WaitUntil([lever] { return lever->value >= 1; }, 8);
        Release();
    }
    Wait(0.5f);
}
