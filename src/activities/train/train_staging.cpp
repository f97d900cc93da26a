/*
 * Builds what the stages of the toy train share: the wall with its things and track, the
 * locomotive, and the cars. Places along the wall are left to TrainScenery's Lay, which AddScenery
 * calls once its rows are filled; the decorating and the ride call it again with their own order.
 */
#include "activities/train/train_staging.h"

#include <numeric>

#include "activities/train/train_common.h"

using namespace TrainPlace;

namespace {

/// Enough for the track to reach past both edges of the widest screen wherever it has scrolled to, and past
/// the right one in the ride's close-ups of its tasks.
constexpr int kRails = 17;
constexpr std::array<const char*, 4> kWallObjects{"train/window", "train/shelf", "train/frames",
                                                  "train/plant"};
constexpr float kTrainScale = 0.8f;
constexpr Vec2 kChimneyTop{0.7f, 2.45f};

}  // namespace

TrainScenery* AddScenery(Node* parent, int panels) {
    auto* scenery = parent->AddChild("scenery")->Add<TrainScenery>();
    scenery->backgroundParent = scenery->GetNode()->AddChild("panels");
    for (int i = 0; i < panels; ++i)
        AddPicture(scenery->backgroundParent, "train/panel", Vec2(0), TrainOrder::kBackdrop);
    scenery->objectParent = scenery->GetNode()->AddChild("wall");
    for (const char* picture : kWallObjects) {
        AddPicture(scenery->objectParent, picture, {0, kWallObjectY}, TrainOrder::kWall);
    }
    scenery->railParent = scenery->GetNode()->AddChild("track", {0, kRailY});
    for (int i = 0; i < kRails; ++i)
        AddPicture(scenery->railParent, "train/rail", Vec2(0), TrainOrder::kRail);
    // The first order is the plain one, 0 to 3. Its length comes from kWallObjects, so a thing
    // added there is laid out too.
    std::vector<int> order(kWallObjects.size());
    std::iota(order.begin(), order.end(), 0);
    scenery->Lay(order);
    return scenery;
}

Train AddTrain(Node* parent) {
    Node* holder = parent->AddChild("train", {0, kRailY});
    // Scales whatever is placed under the holder, so kEngineX and the chimney's place shrink to
    // 0.8 with the train.
    holder->SetLocalScale(kTrainScale);
    Skeleton* engine = AddSkeleton(holder, "train/engine", {kEngineX, 0}, TrainOrder::kTrain);
    // A child of the engine, so that the smoke's source moves with it, and drawn one order behind.
    ParticleSystem* smoke =
        AddParticles(engine->GetNode(), "train/smoke", kChimneyTop, TrainOrder::kTrain - 1);
    return {holder, engine, smoke};
}

Skeleton* AddCar(Node* parent, Vec2 position, std::string_view skin) {
    return AddSkeleton(parent, "train/car", position, TrainOrder::kTrain, skin);
}
