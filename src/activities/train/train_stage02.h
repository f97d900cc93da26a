#pragma once

#include <array>
#include <numeric>
#include <vector>

#include "activities/train/train.h"
#include "activities/train/train_scenery.h"
#include "engine/render/line_renderer.h"
#include "framework/widgets/common_done_button.h"

class Train02Scrollbar;
class TrainDrawLine;

/// Decorating the train in ten turns: a sticker for each of six stops by the track, a skin for each of the
/// three cars, and then dolls from a strip into the cars. The choices go to `TrainStageManager`.
class TrainStage02 : public BaseLifeCycle, public UserInputInterface {
public:
    static constexpr int kTurns = 10;
    static constexpr int kLastCarTray = 5;
    static constexpr int kDollTray = 6;
    /// The entry of `TrainStageManager::objectData` that each sticker turn fills.
    static constexpr std::array<int, 6> ObjIndex{0, 2, 1, 3, 5, 4};
    /// The tray of each turn: 0 to 2 stickers, 3 to 5 the skins of cars 0 to 2, 6 the dolls.
    static constexpr std::array<int, kTurns> stageIndex{0, 1, 2, 0, 1, 2, 3, 4, 5, 6};
    /// The first doll seat among `targets`.
    static constexpr int kFirstSeat = 6;

    // The touches of the sticker and skin items.
    void OnClick(Node* sender) override;
    void OnRelease(Node* sender) override;
    /// The back key lets go of what a finger holds as the child leaves, and a pause does so too: that is no
    /// drop, and the item goes back to its slot without a sound.
    static bool LetGoOnTheWayOut(const Node* sender);

    // For the doll strip.
    /// The seats without a doll blink.
    void ShowDollGuide();
    /// A doll was let go over the cars: `act` is told whether a seat took it.
    void OnReleaseFromScroll(Node* sender, const Callback<bool>& act);
    void SetBarTouch(bool on) const;
    void StartSequence() override;

    int CurrentKind() const { return stageIndex[curIndex]; }
    /// The items that wait in a tray, each in its slot.
    std::vector<Node*> Items(int kind) const;

    Ref<TrainScenery> scenery;
    /// Rises and sinks with the trays.
    Ref<Node> bar;
    std::array<Ref<Node>, 7> barObject;
    /// 0 to 2 the sticker spots, 3 to 5 the cars, 6 to 8 the cars' seats. Each has a sprite that blinks.
    /// A spot's child d shows design d; a car's child 0 holds the car, hidden until its skin is chosen.
    std::array<Ref<Collider>, 9> targets;
    std::array<Ref<Skeleton>, 3> cars;
    Ref<Train02Scrollbar> strip;
    Ref<CommonDoneButton> doneButton;
    Ref<TrainDrawLine> drawLine;

    int curIndex = 0;
    /// Of the scenery while it scrolls between sticker turns, in units a second.
    float speedValue = 10;
    std::array<bool, 3> dollCheck{};

private:
    void Begin() override;
    void BarSet(int kind);
    void BarUp();
    void BarDown();
    void Place(Node* sender);
    void NextTurn();
    void MoveBackground();
    Node* Target() const { return targets[CurrentKind()]->GetNode(); }
    SpriteRenderer* Spot(int target) const;
    void Blink(int target);
    void StopBlink(int target);
    void ShowDoneButton();

    std::array<Tween, 9> _blink;
};

/// The couplings between the cars, switched on once the last car has its skin: drawn out, then kept taut.
class TrainDrawLine : public Component {
public:
    std::array<Ref<LineRenderer>, 2> line;
    /// The far ends, which start away from their car and are drawn to it.
    std::array<Ref<Node>, 2> lineEnd;

protected:
    void OnEnable() override;
    void LateUpdate() override;
};
