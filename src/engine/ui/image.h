#pragma once

#include "engine/ui/graphic.h"

namespace Engine {

/// A sprite stretched over the rectangle, in nine slices if it has a border. Without one: plain colour.
class Image : public Graphic {
public:
    explicit Image(Sprite picture = {}) : sprite(std::move(picture)) {}

    Sprite sprite;
    /// Fits the sprite inside the rectangle in place of stretching it.
    bool preserveAspect = false;
    /// The part that shows, from the left.
    float fillAmount = 1;

    /// Makes the rectangle as large as the sprite.
    void SetNativeSize();

    void Draw(DrawList& list) override;
};

}  // namespace Engine
