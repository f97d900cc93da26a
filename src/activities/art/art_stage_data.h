#pragma once

#include <array>

#include "module/core/singleton.h"

namespace Engine {
class Skeleton;
}

/// What the child chose and made, from the choice to the baby dressed in it. Made anew with each visit.
class ArtStageData : public Vorla::Module::Core::Singleton<ArtStageData> {
public:
    static constexpr int kFlowers = 5;
    static constexpr int kSortedFlowers = 8;
    /// What `gameId` says is being made.
    static constexpr int kWreath = 0;
    static constexpr int kDoll = 2;
    static constexpr std::array<const char*, 3> kDollNames{"bear", "dog", "rabbit"};
    static constexpr std::array<const char*, 4> kColorNames{"blue", "brown", "pink", "yellow"};

    /// Three idles, a look round with a sound, and again, until another animation takes over.
    void BabyIdleAni(Skeleton* baby);

    /// Fresh or wilted, by the number of the flower in the sorting.
    static constexpr std::array<bool, kSortedFlowers> flowerCheck{true, true,  true,  true,
                                                                  true, false, false, false};
    /// The tray place that each bloom took as it opened.
    std::array<int, kFlowers> flowerArray{0, 1, 2, 3, 4};
    /// The wreath spot that each flower was put on.
    std::array<int, kFlowers> popupFlowerArray{0, 1, 2, 3, 4};
    /// The sticker last put on the left and on the right spot.
    std::array<int, 2> stickerArray{0, 0};
    /// Eyes, mouth, hat (0 to 3), muffler (4 to 6) and ribbon (7 to 9); -1 where none was chosen.
    std::array<int, 5> decoArray{0, 0, -1, -1, -1};
    int gameId = kWreath;
    int dollId = 0;
    int dollColor = 0;
};
