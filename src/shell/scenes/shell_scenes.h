#pragma once

#include "engine/prelude.h"

/// The scenes before the game proper. A run goes from the logo through the splash to the title; the consent
/// scene is for a scene list that would rather ask there than in the splash scene's dialog.
inline constexpr char kLogoScene[] = "1.Logo";
inline constexpr char kSplashScene[] = "2.Splash";
inline constexpr char kConsentScene[] = "2.Consent";
inline constexpr char kHomeScene[] = "3.Home";

void BuildLogoScene();
void BuildSplashScene();
void BuildConsentScene();
/// `atTitle` runs when the title comes up.
void BuildHomeScene(Action atTitle);
