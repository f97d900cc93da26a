/*
 * Adds a cycling line of text to the frame loop it inherits, both moving at the same rate.
 */
#pragma once

#include "engine/ui/text.h"
#include "module/screen_effect/loading_sprite.h"

/// The loading screen with a line of text, whose background never changes.
class LoadingSpriteNoBG : public Vorla::Module::ScreenEffect::LoadingSprite {
public:
    Ref<Text> loadingText;
    std::vector<std::string> animationStrings{"Now Loading", "Now Loading.", "Now Loading..",
                                              "Now Loading..."};

    // Called only for its warning; the answer is dropped and the image left alone.
    void ActiveBackground(bool active) override { WouldChangeBackground(active); }

    // The loop started in the base reaches this override through virtual dispatch.
    void RefreshSprites() override {
        LoadingSprite::RefreshSprites();
        RefreshTextStrings();
    }

    void RefreshTextStrings() {
        // Moves on before showing, so the first tick shows the second string. The list must not be
        // empty.
        _curTextIndex = (_curTextIndex + 1) % animationStrings.size();
        loadingText->SetText(animationStrings[_curTextIndex]);
    }

private:
    std::size_t _curTextIndex = 0;
};
