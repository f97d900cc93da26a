#pragma once

#include "engine/prelude.h"
#include "engine/ui/image.h"

namespace Vorla::Module::ScreenEffect {

/// The colour that covers the screen in a fade. Its setters act at the next tween update, ahead of any
/// `Change` made after them.
class Fade : public Component {
public:
    /// Keeps the present alpha.
    void SetColor(Color color);
    void SetAlpha(float alpha);
    void Change(float fadeValue, float fadeDuration, Ease easeType, Action endCallback = {});

    Color CurrentColor() const { return _image->color; }

protected:
    void Awake() override { _image = GetNode()->Get<Image>(); }

private:
    Ref<Image> _image;
};

}  // namespace Vorla::Module::ScreenEffect
