#pragma once

#include <array>
#include <vector>

#include "activities/walk/walk.h"

/// The scenery of the run: three layers of panels at three speeds for each of two sceneries, a passage from
/// the first into the second, two strips of near things, and the house at the end.
class Walk04Background : public Component {
public:
    static constexpr int kPanels = 6;

    void MoveBackground(float speed);

    /// Panels 0 to 2 show the first scenery, 3 to 5 the second.
    std::array<Ref<Node>, kPanels> distant;
    std::array<Ref<Node>, kPanels> middle;
    std::array<Ref<Node>, kPanels> ground;
    /// Leaves the second scenery behind it as it passes.
    Ref<Node> mask;
    /// Carries the house.
    Ref<Node> goal;
    std::vector<Ref<SpriteRenderer>> near00;
    std::vector<Ref<SpriteRenderer>> near01;
    std::vector<Sprite> near00Sprite;
    std::vector<Sprite> near01Sprite;

    std::array<RandArr, 2> randNear;
    int loopIndex = 0;
    float backgroundWidth = 15.6f;
    bool isMoveMask = false;
    bool isMoveHouse = false;
    bool isResetBackground = true;

protected:
    void Awake() override;

private:
    void PlaceNear(std::vector<Ref<SpriteRenderer>>& strip, const std::vector<Sprite>& pictures,
                   RandArr& order);
    void MoveNear(std::vector<Ref<SpriteRenderer>>& strip, float d);
};
