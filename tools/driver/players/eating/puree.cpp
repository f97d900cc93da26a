/*
 * Prepares the fruits of the puree and stirs them in the blender. PlayPuree tries the running step
 * against each type in turn. The tests don't exclude one another, so a step that fits several gets
 * the gestures of each, in this order.
 */
#include "activities/eating/puree/eating0402_apple.h"
#include "activities/eating/puree/eating0402_avocado.h"
#include "activities/eating/puree/eating0402_banana.h"
#include "activities/eating/puree/eating0402_lemon.h"
#include "activities/eating/puree/eating0404_blender.h"
#include "driver/players/eating_player.h"

namespace {

// Serves as a whole stroke and, halved, as the reach to either side of a cut line.
constexpr Vec2 kDown{0, -1.5f};

void PeelAndSlice(EatingPlayer& player, const Eating0402Banana& banana) {
    player.Stroke(banana.bananaSk->GetNode(), kDown);
    // Cuts every line that is active when its turn comes, from 0.75 above its middle to 0.75
    // below.
    for (const SpriteRenderer* line : banana.cutLineSprite) {
        if (!line->GetNode()->ActiveSelf()) continue;
        const Vec2 middle = line->GetNode()->Position();
        player.Swipe(middle - kDown / 2.f, middle + kDown / 2.f);
        player.Wait(0.3f);
    }
}

void Scoop(Player& player, const Eating0402Avocado& avocado) {
    const Node* spoon = avocado.spoon->GetNode();
    // Read anew at each call, so the spoon alternates between the avocado and the plate.
    const Collider* zone = avocado.HoldsScoop() ? avocado.plateTarget : avocado.avocadoTarget;
    if (player.CanTouch(spoon)) player.Drag(spoon, zone->Center());
}

void SqueezeAndPour(EatingPlayer& player, const Eating0402Lemon& lemon) {
    const Node* half = lemon.squeezLemon->GetNode();
    // The half comes first; the squeezer is carried to the bottle only when the half can't be
    // touched.
    if (player.CanTouch(half)) {
        player.Stroke(half, {-1.5f, 0});
    } else if (player.CanTouch(lemon.squeezer->GetNode())) {
        player.Drag(lemon.squeezer->GetNode(), lemon.bottleTarget->Center());
    }
}

void Stir(Player& player, const Eating0404Blender& blender) {
    const Node* node = blender.obj->GetNode();
    if (!player.CanTouch(node)) return;
    player.Press(player.SpotOn(node));
    // IsInBowl is asked after the press, with the pointer down. Rubbing ends when the fruit's
    // parent goes inactive, and the release below follows even without a rub, so that no press is
    // left held.
    if (blender.IsInBowl()) player.Rub({0.6f, 0.1f}, [&] { return !blender.fruitParent->ActiveSelf(); });
    player.Release();
}

}  // namespace

void EatingPlayer::PlayPuree(BaseLifeCycle* step) {
    if (auto* apple = dynamic_cast<Eating0402Apple*>(step)) Wind(apple->stick, apple->center);
    if (auto* banana = dynamic_cast<Eating0402Banana*>(step)) PeelAndSlice(*this, *banana);
    // A halved fruit gets no further stroke here, which leaves the turn to the tests below.
    if (auto* fruit = dynamic_cast<HalvingStep*>(step); fruit && !fruit->IsHalved())
        Stroke(fruit->whole, kDown);
    if (auto* avocado = dynamic_cast<Eating0402Avocado*>(step)) Scoop(*this, *avocado);
    if (auto* lemon = dynamic_cast<Eating0402Lemon*>(step)) SqueezeAndPour(*this, *lemon);
    if (auto* blender = dynamic_cast<Eating0404Blender*>(step)) Stir(*this, *blender);
}
