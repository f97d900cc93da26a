#pragma once

// Small scenes that the developers try things in: a scene picker, a colour tween, a drawn path that bursts,
// a race and a smudge.

#include <optional>
#include <string>
#include <vector>

#include "engine/prelude.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/dropdown.h"
#include "framework/stage/user_input_interface.h"
#include "module/input/user_input.h"

/// Opens any scene by a button, with the baby chosen in the drop-down.
class TestScene : public Component {
public:
    /// Option i is baby i.
    Ref<Dropdown> selectBaby;
    std::vector<std::string> sceneName;
    /// Child i is the button of scene i, with its text as its first child.
    Ref<Node> buttons;

    void ChangeValue();

protected:
    void Start() override;
};

/// Tweens a picture's colour at every press.
class ColorTest : public Component {
public:
    static constexpr Color kStart = Color::Hex(0xffb375);
    static constexpr Color kPressed = Color::Hex(0xc99efb);
    static constexpr float kSeconds = 5;

    Ref<SpriteRenderer> image;

protected:
    void Start() override;
    void Update() override;
};

/// The finger draws a path of segments; when they run out or the finger lifts, each bursts in turn.
class MusicTest : public Component, public UserInputInterface {
public:
    /// The segments' thickness, and so their length at rest.
    static constexpr float kThickness = 0.32f;
    static constexpr float kBurstPause = 0.02f;

    /// Their children are the segments, inactive at first.
    Ref<Node> points;
    /// Covers the drawing area; switched off while the bursts run.
    Ref<Vorla::Module::Input::UserInput> input;
    /// How long a segment grows before the next begins.
    float sensitivity = 0.5f;

    void OnClick(Node* sender) override;
    void OnDrag(Node* sender) override;
    void OnRelease(Node* sender) override;

    bool IsBursting() const { return _ending.IsRunning(); }

private:
    void CreatePoint(int index, Vec2 position);
    void DrawLine();
    void Ending();
    Routine Firecracker();

    Vec2 _oldPos{0};
    Vec2 _newPos{0};
    int _count = 0;
    RoutineHandle _ending;
    Ref<SpriteRenderer> _line;
};

/// Lines the runners up, and sees each over the finish.
class RandomRunGameManager : public Component {
public:
    static constexpr float kFinishX = 4;
    static constexpr float kLaneGap = 0.5f;

    Ref<Node> playerParent;

protected:
    void Start() override;
    void Update() override;
};

/// Runs to the right in dashes of chance, one after another.
class RandomRunPlayer : public Component {
protected:
    void Start() override { Dash(); }

private:
    void Dash();
};

/// The finger drags a block of the picture's pixels along with it; the picture wraps round at its edges.
class SmudgeTest : public Component {
public:
    static constexpr int kBlock = 50;
    static constexpr float kPixelsPerUnit = 100;

    Ref<SpriteRenderer> sprite;
    Sprite spriteImage;

    const Texture* Copy() const { return _copyTexture.get(); }

protected:
    void Start() override;
    void Update() override;

private:
    TexturePtr _copyTexture;
    /// The pointer in the frame before; none at first, and kept from one press to the next.
    std::optional<Vec2> _tempPos;
};

/// The remainder that stays within 0 up to `size`, for numbers below 0 too.
int Wrapped(int value, int size);
