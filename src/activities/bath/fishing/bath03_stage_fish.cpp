/*
 * Gives each toy a speed from 0.9 to 1.15 and a turning rate from 70 to 90 degrees a second, so
 * that two toys seldom swim alike.
 */
#include "activities/bath/fishing/bath03_stage_fish.h"

namespace {

constexpr float kSpeed = 1;
constexpr float kAngleSpeed = 80;

}  // namespace

void Bath03StageFish::Init() {
    speed = kSpeed + Random::Range(-0.1f, 0.15f);
    angleSpeed = kAngleSpeed + Random::Range(-10.f, 10.f);
}
