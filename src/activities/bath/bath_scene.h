#pragma once

/// The scene "105Bath".
void BuildBathScene();
