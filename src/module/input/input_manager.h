#pragma once

#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "module/core/singleton.h"
#include "module/input/user_input.h"

namespace Engine {
class SpriteRenderer;
}

namespace Vorla::Module::Input {

/// Follows one pointer at a time, and gives its press, drags and release to the topmost `UserInput` under it.
class InputManager : public Core::PersistentSingleton<InputManager> {
public:
    enum class State { None, Mouse, Touch };
    /// What a press landed on.
    enum class ETouchType { None, UserInput, UI };

    /// On wider screens, dragged objects stay inside a central area of this shape.
    static constexpr float MaxScreenRatio = 2.16666f;

    void Add(UserInput* input);
    /// If it is being pressed, the press is dropped without a release event.
    void Remove(UserInput* input);
    void SortByZOrder();
    void Sort(const std::function<bool(const UserInput*, const UserInput*)>& comesFirst);
    void CleanNullTargets();

    /// What would take a press now, unless the interface is in the way; the topmost first.
    std::vector<UserInput*> Touchables() const;
    /// The one of them that a press at this world point would go to, or null.
    UserInput* TouchableAt(Vec2 point) const;

    /// Answers `TouchableAt` for many points, while nothing changes.
    class Picking {
    public:
        explicit Picking(const InputManager& manager);
        UserInput* At(Vec2 point) const;
        /// Whether a picture that catches presses lies in front of `input` over all of these world corners,
        /// so that no press between them reaches it.
        bool IsShielded(const UserInput* input, const std::array<Vec2, 4>& corners) const;

    private:
        friend class InputManager;

        bool _paused;
        /// What takes touches, the frontmost picture first, with how near the front it is drawn.
        std::vector<std::pair<UserInput*, int>> _touchables;
        /// The pictures that take presses from what lies behind them, and how near the front each is drawn.
        std::vector<std::pair<const SpriteRenderer*, int>> _catchers;
    };

    State GetState() const;
    /// The mouse, or the finger that is being followed, in the world.
    Vec2 GetInputWorldPosition() const;
    Vec2 GetInputWorldPosition2d() const { return GetInputWorldPosition(); }
    /// From the pointer to the dragged object.
    void SetTargetOffset(Vec2 offset) { _targetOffset = offset; }

    /// While set, dragged objects stay inside this box instead of the view.
    BoxCollider* MovableBoundary() const { return _movableBoundary; }
    void SetMovableBoundary(BoxCollider* boundary) { _movableBoundary = boundary; }
    /// While paused nothing can be pressed, and what is held is let go (see `UserInput::IsLetGo`).
    bool Pause() const { return _pause; }
    void SetPause(bool pause) { _pause = pause; }

    /// The primary pointer in this frame, whatever lies under it: for gestures that may begin anywhere
    /// (the framework's `Finger`). Its position is in screen pixels.
    struct Pointer {
        Vec2 screen{0};
        bool pressed = false;
        bool held = false;
        bool lifted = false;
        bool overInterface = false;
    };
    Pointer PrimaryPointer() const;
    /// Whether a press that is held ends in this frame without a finger being lifted: a pause, the back key,
    /// or the game sent to the background since the last frame.
    bool LetsGo() const { return _letsGo; }

    /// Every new press, with its world point.
    Event<ETouchType, Vec2> OnTouchStartEvent;
    /// Whether such a press began in this frame, wherever it landed.
    bool PressBegan() const { return _pressFrame == Time::Frame(); }

protected:
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    static constexpr int kNoFinger = -1;

    void MouseEventUpdate();
    void TouchEventUpdate();
    void Press(Vec2 point, bool overInterface, int fingerId);
    void Drag(Vec2 point);
    /// The followed finger was lifted.
    void InputRelease();
    /// No finger was lifted, but the press ends: the back key, a pause, the game sent to the background. What
    /// it held goes back to where it was when it was pressed, so that nothing is dropped or tapped by it.
    void LetGo();
    void EndPress(bool lifted);

    std::vector<Ref<UserInput>> _inputTargetList;
    Ref<UserInput> _inputTarget;
    Ref<BoxCollider> _movableBoundary;
    int _targetFingerID = kNoFinger;
    Vec2 _prevInputPosition{0};
    Vec2 _targetOffset{0};
    /// Where the pressed thing was when the press began.
    Vec2 _pressedAt{0};
    bool _pause = false;
    std::int64_t _pressFrame = -1;
    bool _letsGo = false;
    /// The game went to the background since the last update.
    bool _sentAway = false;
};

namespace Util {

bool IsMouseOverUI();
/// For an index outside the current touches, the same as `IsMouseOverUI`.
bool IsTouchOverUI(int touchIndex);

}  // namespace Util
}  // namespace Vorla::Module::Input
