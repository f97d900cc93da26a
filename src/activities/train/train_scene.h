#pragma once

/// The scene "103Train".
void BuildTrainScene();
