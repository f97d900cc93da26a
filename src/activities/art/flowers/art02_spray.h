#pragma once

#include "activities/art/art.h"

/// The view closes in on five buds, and the helping hand brings a spray. A bud under the nozzle wobbles, and
/// after a second of spraying in all it opens and its bloom lands on the tray, in the order of opening.
class Art02Spray : public OfferStep {
public:
    /// The order of the bloom on each tray place.
    static constexpr std::array<int, 5> basketOrder{5, 6, 7, 3, 4};
    /// The seconds of spraying that opens a bud.
    static constexpr float kSprayTime = 1;

    void OnClick(Node* sender) override;
    void OnRelease(Node* sender) override;
    /// The spray stays where the child leaves it, away from its holder: it pulses there.
    void StartSequence() override { GuideTo(obj); }

    /// The bed of buds, which the view closes in on.
    Ref<Node> stage;
    /// Where `stage` goes, and its scale there.
    Vec2 zoomPos{0};
    float zoomScale = 1.4f;
    /// The basket of the sorting, sent away.
    Ref<Node> basket;
    /// The spray bottle, on `obj`, whose child 0 is the nozzle.
    Ref<Skeleton> bottle;
    /// Its child 0 is the picture that squashes.
    Ref<Node> tray;
    std::array<Ref<Node>, 5> trayPos;
    /// The buds' blooms, each with the collider that the nozzle must reach. Each one's parent wobbles.
    std::array<Ref<Collider>, 5> blooms;
    /// The closed buds, which fade as their blooms land.
    std::array<Ref<SpriteRenderer>, 5> closedBuds;
    Ref<ParticleSystem> particle;

    std::array<float, 5> timer{kSprayTime, kSprayTime, kSprayTime, kSprayTime, kSprayTime};
    std::array<bool, 5> tween{};
    bool isClick = false;
    int count = 0;
    int count2 = 0;

protected:
    void Begin() override;
    void Update() override;

private:
    Routine Zoom();
    void StopWobble(int bud);
    void Open(int bud);
    void Land(int bud);
    void StopSpraying();

    std::array<Tween, 5> _wobble;
};
