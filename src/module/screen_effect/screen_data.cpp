/*
 * Holds the choice in a service and hands out a reference, so callers read and assign the same
 * value.
 */
#include "module/screen_effect/screen_data.h"

#include "engine/core/service.h"

namespace Vorla::Module::ScreenEffect {

ScreenData::ScreenEffectType& ScreenData::curScreenEffectType() {
    struct Choice : Engine::Service {
        ScreenEffectType type = ScreenEffectType::Fade;
    };
    return Engine::Use<Choice>().type;
}

}  // namespace Vorla::Module::ScreenEffect
