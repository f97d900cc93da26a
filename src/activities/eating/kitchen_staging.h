#pragma once

#include "activities/eating/eating.h"
#include "framework/staging.h"

// The rooms and the things that several stages put on stage. The rooms take the sorting orders below 5.

class HobStep;

/// The kitchen, with the baby watching from its high chair on the left. The counter is everything below y 0.
Skeleton* AddKitchen(Node* stage);

/// The dining corner. The table is everything below y -1.5.
void AddDiningRoom(Node* stage);
/// The baby in its high chair behind the table; `parent` is at y 0.
Skeleton* AddBabyAtTable(Node* parent, float x);

/// The manager's next stage, in the kitchen.
template <class Stage>
Stage* AddKitchenStage(StageManager* manager) {
    auto* stage = AddStage<Stage>(manager, "kitchen/");
    Skeleton* baby = AddKitchen(stage->GetNode());
    if constexpr (requires { stage->baby; }) stage->baby = baby;
    return stage;
}

/// On the counter, under something `width` wide.
SpriteRenderer* AddShadow(Node* parent, Vec2 position, float width);

/// A skeleton that loops its first animation.
Skeleton* AddProp(Node* parent, const std::string& rig, int order, std::string_view animation = "idle",
                  Vec2 position = Vec2(0));

/// Particles that wait for `SetParticleEmission`.
ParticleSystem* AddIdleParticles(Node* parent, const std::string& effect, Vec2 position, int order);

struct Hob {
    Skeleton* skeleton;
    SpriteRenderer* offButton;
    /// Its picture is off, and its node is tappable.
    SpriteRenderer* onButton;
};

/// Where a hob stands so that all of it is in view. Its origin is the middle of its ring.
constexpr float kHobY = -1.95f;
/// Switched off, in the orders 6 to 8.
Hob AddHob(Node* parent, Vec2 position);
/// The same, wired to the step.
Hob AddHob(Node* parent, Vec2 position, HobStep* step);

struct Steamer {
    Node* node;
    SpriteRenderer* back;
    SpriteRenderer* front;
    /// Waits above the screen; local y 0 puts it on.
    Node* lid;
    ParticleSystem* steam;
};

/// A glass steamer that catches falling pieces, standing on a hob's node. Its back is at `order`, its front
/// at `order` + 1 and its lid at 18; its rim is 1.6 above the ring and 2.8 wide.
Steamer AddSteamer(Node* hob, int order);

/// A stack of pictures round the middle of the rim, in the orders `order`, + 1 (the food) and + 3.
struct Bowl {
    Node* node;
    /// Its children go from full to scraped clean; only the first shows.
    Node* levels;
};

/// The bowl in which the baby food or the puree is served.
Bowl AddBowl(Node* parent, Meal meal, Vec2 position, int order);

/// A piece of each of the pair's fruits, but for the lemon, which is juice. Each has a "_steamed" form.
std::vector<std::string> FruitPiecePictures(int pair);
