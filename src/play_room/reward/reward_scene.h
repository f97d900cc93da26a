#pragma once

/// The reward room, "06.Reward".
void BuildRewardScene();
