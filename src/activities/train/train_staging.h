#pragma once

// What the stages of the toy train put on stage alike.

#include <array>

#include "activities/train/train_scenery.h"
#include "framework/staging.h"

class StageManager;

/// The wall, its things and the track, laid out as they first stand, with that many wall panels side by side.
TrainScenery* AddScenery(Node* parent, int panels = 2);

struct Train {
    /// At the track's height; the train's parts are placed along it.
    Node* holder;
    Skeleton* engine;
    ParticleSystem* smoke;
};
/// The locomotive, puffing, on the track.
Train AddTrain(Node* parent);
/// A car of the train, with its wheels on the rails.
Skeleton* AddCar(Node* parent, Vec2 position, std::string_view skin = "red");

void AddIntroStage(StageManager* manager);
void AddDecoratingStage(StageManager* manager);
void AddRideStage(StageManager* manager);
