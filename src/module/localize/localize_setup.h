#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Engine {
class Text;
}

namespace Vorla::Module::Localize {

/// Gives the text the replacement for its font, if the device's language needs one.
void LocalizeFont(Engine::Text* text);

/// Fills its node's text from the string table as the node wakes.
class LocalizeSetupText : public Engine::Component {
public:
    explicit LocalizeSetupText(std::string key = "") : key(std::move(key)) {}

    std::string key;

protected:
    void Awake() override;
};

/// Gives its node's sprite renderer or image a picture of the language pack as the node wakes.
class LocalizeSetupSprite : public Engine::Component {
public:
    explicit LocalizeSetupSprite(std::string imgName = "") : imgName(std::move(imgName)) {}

    std::string imgName;

protected:
    void Awake() override;
};

}  // namespace Vorla::Module::Localize
