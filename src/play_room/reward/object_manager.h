#pragma once

#include <vector>

#include "engine/particles/particle_system.h"
#include "play_room/reward/object_script.h"

class RoomCamera;

/// One place of the reward room: empty at first, then with a gift box, and at last with the toy from that
/// box.
struct RewardObject {
    Ref<Node> root;
    /// The mat, which is also the obstacle.
    Ref<Node> spot;
    Ref<Skeleton> box;
    Ref<Node> opened;
    Ref<ObjectScript> toy;
    Ref<ParticleSystem> sparkle;
};

/// Puts out the earned gifts, shows the child the newest, and opens a box when it is tapped.
class ObjectManager : public Component {
public:
    void InitObjects();
    /// Switches the sparkle round that box.
    void SetEffect(int index, bool value);
    void OnClickBox(int index);

    /// The room's, which it moves to show a gift.
    Ref<RoomCamera> camera;
    /// The first is there from the start; each other is earned with the gift of its index.
    std::vector<RewardObject> objects;

protected:
    void Start() override;

private:
    Routine FocusNewest();
    Routine Unwrap(int index);
};
