#pragma once

/// The story before the play room, "04.Intro".
void BuildIntroScene();
