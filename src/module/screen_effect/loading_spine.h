#pragma once

#include "engine/prelude.h"

namespace Vorla::Module::ScreenEffect {

/// A loading screen of one skeleton, on its node or below: "open" covers the scene, "close" uncovers it.
class LoadingSpine : public Component {
public:
    void PlayAnimation(const std::string& key, Action endCallback = {});
    bool IsPlaying() const { return _isPlaying; }

private:
    bool _isPlaying = false;
};

}  // namespace Vorla::Module::ScreenEffect
