#include "module/screen_effect/loading_sprite.h"

namespace Vorla::Module::ScreenEffect {
namespace {

bool IsBackground(const Node* screen, bool active) {
    return screen->Get<Image>()->color.a == (active ? 1.f : 0.f);
}

}  // namespace

void LoadingSprite::StartAnimation(float frameRate, bool acitveBackground) {
    FrameRate = frameRate;
    // The screen is used again and again, and then finds its background as it wants it.
    if (!IsBackground(GetNode(), acitveBackground)) ActiveBackground(acitveBackground);
    StartRoutine(CLoop(Bind(&LoadingFrames::RefreshSprites)));
}

void LoadingSprite::ActiveBackground(bool active) {
    if (WouldChangeBackground(active))
        GetNode()->Get<Image>()->color = Color::White().WithAlpha(active ? 1 : 0);
}

bool LoadingSprite::WouldChangeBackground(bool active) const {
    if (!IsBackground(GetNode(), active)) return true;
    Log::Warning(active ? "이미 Background가 활성화 되어 있습니다."
                        : "이미 Background가 비활성화 되어 있습니다.");
    return false;
}

}  // namespace Vorla::Module::ScreenEffect
