/*
 * Builds the room itself from tables: floor and walls, furniture, the touchable fittings, and an
 * object with a wish balloon for each activity. Touches are wired straight to the manager's
 * handlers. The objects, balloons and wish sprites are stored in the manager, where the tutorials
 * and other parts of the lobby find them, so this stage has to run before the drag tutorial is
 * staged.
 */
#include "play_room/lobby/lobby_staging.h"

namespace {

/// Where the walls meet the floor, and the height of an activity object's middle.
constexpr float kWallFoot = -0.6f;
constexpr float kObjectY = 0.1f;
constexpr Vec2 kObjectSize{2.9f, 2.9f};
constexpr float kBalloonY = 1.72f;
constexpr float kBalloonScale = 0.7f;
constexpr float kBalloonNeck = 0.98f;

// A wall gives only its right edge; its left is where the one before it ended, and the first
// starts at -21. The table must therefore run from left to right: tiles cover -21 to -15, stars
// -15 to -9, cream -9 to 9 and meadow 9 to 21.
struct Wall {
    const char* picture;
    float right;
};

/// From the left: the bathroom, the bedroom, the day room and the garden corner.
constexpr Wall kWalls[] = {
    {"lobby/wall_tiles", -15},
    {"lobby/wall_stars", -9},
    {"lobby/wall_cream", 9},
    {"lobby/wall_meadow", kLobbyWidth / 2},
};

/// Nothing hangs above 2.5: the wall behind the gauge and the buttons stays calm.
constexpr Furnishing kFurnishings[] = {
    {"lobby/washstand", {-20.05f, -0.72f}},
    {"lobby/picture_whale", {-17.55f, 1.95f}, 0.8f},
    {"lobby/towels", {-15.95f, 1.35f}, 0.85f},
    {"lobby/bath_mat", {-17.7f, -2.1f}},

    {"lobby/book_shelf", {-13.9f, 1.9f}, 0.7f},
    {"lobby/rug_cloud", {-12.1f, -2.3f}},

    {"lobby/plant", {-8.25f, -0.8f}},
    {"lobby/drawings", {-6.75f, 2.45f}, 0.72f},
    {"lobby/picture_rainbow", {-8.27f, 1.6f}, 0.72f},
    {"lobby/paint_mat", {-6, -2.45f}},
    {"lobby/fridge", {-3.5f, -0.75f}},
    {"lobby/kitchen_shelf", {-1.95f, 1.9f}, 0.8f},
    {"lobby/toy_shelf", {1.35f, -0.72f}, 0.7f},
    {"lobby/rug_round", {2.2f, -2.6f}},
    {"lobby/plant", {8.2f, -0.8f}, 0.48f},
    {"lobby/ball", {6.3f, -0.9f}},

    {"lobby/wall_sun", {10.1f, 1.85f}, 0.9f},
    {"lobby/wall_cloud", {10.85f, 1.5f}, 0.6f},
    {"lobby/wall_tree", {16.5f, kWallFoot}, 0.95f},
    {"lobby/garden_door", {20, kWallFoot}},
    {"lobby/play_mat", {13.2f, -2.45f}},
};

void StageBackdrop() {
    constexpr float kRight = kLobbyWidth / 2;
    Node* room = Node::Create("backdrop");
    AddStrip(room, "lobby/floor", -kRight, kRight, kWallFoot, 4, LobbyOrder::kWalls);
    float left = -kRight;
    for (const Wall& wall : kWalls) {
        AddStrip(room, wall.picture, left, wall.right, kWallFoot, 2, LobbyOrder::kWalls);
        // Pillars hide the joints at -15, -9 and 9. The last wall ends with the room and gets
        // none.
        if (wall.right < kRight)
            AddPicture(room, "lobby/pillar", {wall.right, kWallFoot}, LobbyOrder::kWalls + 2);
        left = wall.right;
    }
    AddFurnishings(room, kFurnishings, LobbyOrder::kFurniture);
}

void MakeTouchable(Node* node, Vec2 size, Callback<Node*> click, Callback<Node*> release = {}) {
    WireTouch(MakeTappable(node, size), std::move(click), {}, std::move(release))->SetEnabled(true);
}

void StageFittings(LobbyManager* manager) {
    Skeleton* clock = AddSkeleton(nullptr, "lobby/clock", {1.55f, 1.62f}, LobbyOrder::kFittings);
    clock->Play("idle", true);
    MakeTouchable(clock->GetNode(), Vec2(1.3f), manager->Bind(&LobbyManager::OnClickWatch));

    Node* lamp = AddPicture(nullptr, "lobby/lamp", {-9.95f, 0.4f}, LobbyOrder::kFittings)->GetNode();
    // One order behind the lamp, so the glow lies behind its picture.
    AddPicture(lamp, "lobby/lamp_glow", {0, 0.8f}, LobbyOrder::kFittings - 1);
    MakeTouchable(lamp, {1.3f, 2.9f}, manager->Bind(&LobbyManager::OnClickLamp));

    Skeleton* window = AddSkeleton(nullptr, "lobby/window", {7.25f, 1.15f}, LobbyOrder::kFittings);
    window->Play("on");
    window->GetNode()->SetLocalScale(0.86f);
    MakeTouchable(window->GetNode(), {3, 2.3f}, manager->Bind(&LobbyManager::OnClickWindow));
}

/// A finger near the screen's edge slides the room on for its last unit, so a baby let go over the outer half
/// of an activity at an end of the room comes down past it: those take a drop that much further out.
void MakeActivityTouchable(Node* object, LobbyManager* manager) {
    constexpr float kAtAnEnd = 17;
    constexpr float kSlide = 1.5f;
    const float x = object->Position().x;
    // The sign follows the side of the room. An object at x = 18 gets 1.5: its area widens from
    // 2.9 to 4.4 and its centre shifts by 0.75, so it covers 16.55 to 20.95. The inner edge stays
    // where it was, and at -18 the same happens mirrored.
    const float outward = std::abs(x) < kAtAnEnd ? 0 : std::copysign(kSlide, x);
    WireTouch(MakeTappable(object, kObjectSize + Vec2(std::abs(outward), 0), {outward / 2, 0}),
              manager->Bind(&LobbyManager::OnClickObject), {}, manager->Bind(&LobbyManager::OnReleaseObject))
        ->SetEnabled(true);
}

void StageActivities(LobbyManager* manager) {
    Node* entrances = Node::Create("EnterActivity");
    for (const ActivityRecord& activity : kActivities) {
        const int game = static_cast<int>(activity.id);
        const RoomPlace& place = activity.place;
        Skeleton* object = AddSkeleton(entrances, fmt::format("lobby/objects/{}", activity.roomName),
                                       {place.x, kObjectY}, LobbyOrder::kObjects);
        object->GetNode()->SetName(activity.scene);
        object->Play("idle", true);
        MakeActivityTouchable(object->GetNode(), manager);
        // `objects` and `iconSprites` are indexed by activity id, but `gameIcons` below is filled
        // in the order of kActivities. Do not use one's index for the other unless the two agree.
        manager->objects.at(game) = object->GetNode();

        Node* balloon =
            AddPicture(nullptr, "lobby/balloon", {place.x + place.knot.x, kBalloonY}, LobbyOrder::kBalloons)
                ->GetNode();
        balloon->SetLocalScale(kBalloonScale);
        // The string hangs from the scaled balloon, so the world distance down to the knot is
        // divided by the balloon's scale, less the part above the neck. With knot.y = 0.22 that is
        // 1.4 / 0.7 - 0.98 = 1.02, and the string ends at 0.32, the knot's height in the room.
        const float stringLength = (kBalloonY - kObjectY - place.knot.y) / kBalloonScale - kBalloonNeck;
        AddPicture(balloon, "lobby/balloon_string", {0, -kBalloonNeck}, LobbyOrder::kBalloons)
            ->GetNode()
            ->SetLocalScale({1, stringLength});
        manager->iconSprites.at(game) = AddPicture(balloon, fmt::format("lobby/wish_{}", activity.roomName),
                                                   {0, 0.03f}, LobbyOrder::kBalloons)
                                            ->sprite;
        MakeTouchable(balloon, Vec2(1.7f), manager->Bind(&LobbyManager::OnClickIcon),
                      manager->Bind(&LobbyManager::OnReleaseIcon));
        manager->gameIcons.emplace_back(balloon);
    }
}

}  // namespace

void StageLobbyRoom(LobbyManager* manager) {
    StageBackdrop();
    StageFittings(manager);
    StageActivities(manager);
}
