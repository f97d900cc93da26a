#pragma once

#include "module/core/singleton.h"

namespace Vorla::Module::Resolution {

/// Knows how much of the world and of the screen is playable. The main camera's `CameraAutoAspect` tells it.
class ResolutionManager : public Core::PersistentSingleton<ResolutionManager> {
public:
    static constexpr int PPU = 100;
    static constexpr float MAX_ASPECT = 2.1666667f;
    static constexpr float MIN_ASPECT = 1.3333334f;
    static constexpr float DEFAULT_ASPECT = 1.7777778f;
    static constexpr int DEFAULT_SAFETY_AREA_WIDTH = 1280;
    static constexpr int DEFAULT_SAFETY_AREA_HEIGHT = 720;

    /// Half the playable width and height, in world units.
    Vec2 GameRealSize() const { return _gameRealSize; }
    void SetGameRealSize(Vec2 size) { Change(_gameRealSize, size); }
    /// The playable width and height, in screen pixels.
    Vec2 GameRealResolution() const { return _gameRealResolution; }
    void SetGameRealResolution(Vec2 resolution) { Change(_gameRealResolution, resolution); }

    /// Raised just before either of the two changes.
    Event<> OnChangedResolution;
    /// The design area in pixels, which is always fully in view.
    Vec2 currentSafetyArea{DEFAULT_SAFETY_AREA_WIDTH, DEFAULT_SAFETY_AREA_HEIGHT};

private:
    void Change(Vec2& stored, Vec2 value) {
        if (stored == value) return;
        OnChangedResolution.Invoke();
        stored = value;
    }

    Vec2 _gameRealSize{0};
    Vec2 _gameRealResolution{0};
};

}  // namespace Vorla::Module::Resolution
