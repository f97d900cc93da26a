#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/render/texture.h"
#include "module/core/singleton.h"

namespace Engine {
class Skeleton;
}
class TendraScratch;

/// What the stages of one bath remember: the colours of the paint play, its mixed-colour picture, the colour
/// of the tub's water and the passes played. It starts afresh with every visit.
class BathStageData : public Vorla::Module::Core::Singleton<BathStageData> {
public:
    /// The primary colours, by number.
    static constexpr std::array<const char*, 3> COLORINDEX{"blue", "red", "yellow"};
    /// The two primaries of each colour set: purple, green and orange.
    static constexpr std::array<std::array<int, 2>, 3> colorSet{{{0, 1}, {0, 2}, {1, 2}}};
    /// The plain water's place in the colour tables.
    static constexpr int kPlainWater = 3;
    /// The mixed-colour picture's pixels in a unit of the layout, as fine as the pictures' own pages.
    static constexpr int kTexturePixelsPerUnit = 100;
    /// 15.6 by 5.56 units, before the palette's scale.
    static constexpr int kTextureWidth = 1560;
    static constexpr int kTextureHeight = 556;

    /// The primary of the pass's first (0) or second (1) paint. The first pass's set is drawn here or in
    /// `NewTexture2D`, whichever comes first.
    int GetColor(int index);
    /// The pass's colour set, drawn now if no step before has drawn it: a pass may be begun in any step.
    int DrawColorSet();
    /// Paints the picture as a puddle of the pass's mixed colour, making it when there is none.
    void NewTexture2D();
    /// Gives the picture to the mixing sheet.
    void ScratchInit();
    const TexturePtr& GetTexture() const { return _texture; }
    /// Forgets the picture, and the mixing sheet lets go of its own pixels with it.
    void DeleteTexture();
    /// The passes after the first take the sets in turn.
    void AddColorSetIndex() { colorSetIndex = (colorSetIndex + 1) % 3; }

    /// Blends both layers of the tub from the water's colour now towards that of `index` by `time` (0 to
    /// 1). The plain water only ever sets the first colour: water that a pass has coloured stays so.
    void SetWaterColor(int index, float time);
    static Color WaterColor(int index, int layer);
    static Color MixedColor(int set);

    // The baby's idle cycles in the tub. Any other animation ends them.
    void BabyIdleAni(Skeleton* baby);
    void BabyIdleStage02Ani(Skeleton* baby, const std::string& soundKey);
    void BabyIdleStage02_01Ani(Skeleton* baby);

    /// The back and the front of the paint play's tub; each has the slot "tub_water".
    std::array<Ref<Skeleton>, 2> tub;
    Ref<TendraScratch> scratch;
    int colorSetIndex = -1;
    /// The set whose mix the water shows; -1 while it is plain.
    int waterColorIndex = -1;
    int loopCount = 0;

private:
    std::optional<std::array<Color, 2>> _nowColor;
    TexturePtr _texture;
};

/// The toy duck in the tub, which squeaks when it is pressed.
class BathDuck : public Component {
public:
    void OnClickDuck(Node* duck);
};
