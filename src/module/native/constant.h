#pragma once

/// Fixed values of the platform bridge.
namespace Vorla::Module::Native::Constant {

struct Admob {
    /// In seconds. The ad policy takes its interval from the web service instead.
    static constexpr float INTERSTITIAL_DELAY_TIME = 180;
};

/// The names of the settings that hold the ad network's test ids.
struct AosAdmob {
    static constexpr char BANNER_ID_FOR_TEST[] = "ad_test_banner_id";
    static constexpr char INTERSTITIAL_FOR_TEST[] = "ad_test_interstitial_id";
};

/// A build is for one platform, so the same two settings serve both.
using IosAdmob = AosAdmob;

/// The design area.
struct Screen {
    static constexpr float PPU = 100;
    static constexpr float WIDTH = 1280;
    static constexpr float HEIGHT = 720;
};

}  // namespace Vorla::Module::Native::Constant
