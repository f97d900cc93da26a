#pragma once

/// The scene "104Walk".
void BuildWalkScene();
