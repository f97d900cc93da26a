#pragma once

/// The scene "102Diaper".
void BuildDiaperScene();
