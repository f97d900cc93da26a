#pragma once

#include "engine/core/color.h"

namespace Vorla::Module::Popup {

/// The kinds of dialog. `None` and `Length` are bounds.
enum class EType {
    None = -1,
    SimpleOneButton,
    Exception,
    Advertisement,
    Affiliate,
    ReviewStar,
    ReviewInput,
    Kidslock,
    Setting,
    Home,
    Image4Button,
    PrivacyPolicy,
    Length,
};

/// The track of a popup that hides no other and closes alone.
constexpr int kNoTrack = -1;

/// The colours, times and sizes that the dialogs share.
namespace Define {
constexpr float DIM_FADE_VALUE = 0.35f;
constexpr float ADVERTISEMENT_DIM_FADE_VALUE = 150 / 255.f;
constexpr Engine::Color ACTIVE_TEXT_COLOR = Engine::Color::Hex(0x482a14);
constexpr Engine::Color INACTIVE_TEXT_COLOR = Engine::Color::Hex(0x818181);
constexpr Engine::Color TOAST_TEXT_COLOR = Engine::Color::White();
constexpr Engine::Color TOAST_BACKGROUND_COLOR = Engine::Color::Hex(0, 178 / 255.f);
constexpr float TOAST_DURATION = 2;
constexpr float TOAST_FADEOUT_DURATION = 0.3f;
constexpr int TOAST_FONT_SIZE = 26;
constexpr float TOAST_BOTTOM_PADDING = 48.5f;
}  // namespace Define

}  // namespace Vorla::Module::Popup
