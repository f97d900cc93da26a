#pragma once

#include <algorithm>
#include <array>
#include <string>

#include "module/core/singleton.h"

namespace Engine {
class Skeleton;
class SpriteRenderer;
}  // namespace Engine

/// In the order of the menu.
enum class Meal { Milk, BabyFood, Puree };

/// The bits of `pureeFruit`. Bit i belongs to step i of the fruit preparation.
namespace Fruit {
enum : int { Apple = 1, Banana = 2, Avocado = 4, Lemon = 8 };
constexpr int kCount = 4;
}  // namespace Fruit

/// What the eating stages remember between one another, and the small things that all their steps do.
class EatingStageData : public Vorla::Module::Core::Singleton<EatingStageData> {
public:
    /// The pairs of fruit there are.
    static constexpr std::array<int, 6> FRUIT_INDEX{3, 5, 6, 9, 10, 12};
    /// The variant in which each pair's puree is drawn.
    static constexpr std::array<const char*, 6> kPureeVariants{
        "apple_banana", "apple_avocado", "banana_avocado", "apple_lemon", "banana_lemon", "avocado_lemon"};

    // The baby's cycles, with the key of the sound that it makes in each round. Any other animation ends one.
    void BabyIdleAni(Skeleton* baby, const std::string& str);
    void BabyMenuAni(Skeleton* baby, const std::string& str);
    /// One lively round, and then the idle cycle.
    void BabyEatAni(Skeleton* baby, const std::string& str);

    void SavePureeFruit(int index) { pureeFruit |= index; }
    bool GetPureeFruit(int index) const { return (pureeFruit & index) == index; }
    /// The chosen pair's place in `FRUIT_INDEX`, or -1.
    int GetFruitIndex() const;
    /// The pair whose pictures are shown: the chosen one, and until there is one the first.
    int ShownPair() const { return std::max(GetFruitIndex(), 0); }
    std::string PureeVariant() const { return kPureeVariants.at(ShownPair()); }

    void SetShadow(bool value, SpriteRenderer* shadow) const;
    void SetBottleAni(const std::string& str, bool value) const;

    // The trail behind a cutting finger.
    void SetTailPosition(Vec2 pos) const;
    void InitTailEffect(Vec2 pos) const;
    void SetTailEffect(bool value, Vec2 pos = Vec2(0)) const;

    /// The milk bottle's back and front.
    std::array<Ref<Skeleton>, 2> bottleSk;
    /// Its child 1 carries the trail.
    Ref<Node> tailEffect;
    Meal eatingMenu = Meal::Milk;
    int pureeFruit = 0;
    /// Whether the idle, the menu and the eating cycle go on after their round.
    std::array<bool, 3> loop{true, true, true};
};
