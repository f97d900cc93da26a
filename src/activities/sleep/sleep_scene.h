#pragma once

class StageManager;

/// The scene "108Sleep".
void BuildSleepScene();

/// The stages, in the order of the scene's list.
void AddBedsideStage(StageManager* manager);
void AddSkyStage(StageManager* manager);
