#pragma once

#include <string>
#include <vector>

#include "engine/prelude.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "module/screen_effect/screen_data.h"

namespace Vorla::Module::ScreenEffect {

/// Moves between the sample scenes with the previous and next buttons, by the screen effect chosen in the
/// drop-down. The choice is kept across the scenes.
class SampleTest : public Component {
public:
    std::vector<std::string> sampleSceneNames{"SampleScene1", "SampleScene2", "SampleScene3"};
    /// Option i is the effect of type i.
    Ref<Dropdown> dropdown;
    Ref<Button> prevButton;
    Ref<Button> nextButton;

    void OnDropDownChanged(Dropdown* changed);
    void OnMoveToScene(int index);

    int CurSceneIndex() const { return _curSceneIndex; }

protected:
    void Awake() override;
    void Start() override;

private:
    std::string _curSceneName;
    int _curSceneIndex = -1;
    ScreenData::ScreenEffectType _curScreenEffectType = ScreenData::ScreenEffectType::None;
};

/// The left mouse button closes the spotlight on the pointer and the right one opens it there again.
class FocusTest1 : public Component {
public:
    Sprite focusTexture;
    Curve focusInAnimationCurve;

protected:
    void Update() override;

private:
    bool _isFocusing = false;
    bool _focusOut = true;
    bool _focusIn = false;
};

/// The spotlight follows the pointer, and the mouse wheel sizes it.
class FocusTest2 : public Component {
public:
    static constexpr float kLargest = 3;
    static constexpr float kStartSize = 0.3f;

    float wheelSpeed = 10;
    Sprite texture2D;

    float Scroll() const { return _scroll; }

protected:
    void Start() override;
    void Update() override;

private:
    /// As large as the spotlight that it starts with.
    float _scroll = kStartSize;
};

}  // namespace Vorla::Module::ScreenEffect
