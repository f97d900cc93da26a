#pragma once

#include "engine/render/sprite.h"
#include "engine/skeleton/rig.h"

namespace Engine {

/// The pose of `clip` at `time`, with the rig's `always` motions as they are at `clock`.
Pose PoseAt(const Rig& rig, const Clip& clip, float time, double clock);

/// Fades `pose` in over `earlier`. Pictures and depths are those of `pose` from the start.
void CrossFade(const Pose& earlier, float progress, Pose& pose);

/// The picture of an attachment in a skin; empty when there is none.
Sprite FindPicture(const Part& part, const Attachment& attachment, const std::string& skin);

}  // namespace Engine
