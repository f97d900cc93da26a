/*
 * Builds the parts that scrolling rooms share: scenery, touch areas, the scroller, characters and
 * the way out. WireScrolling has to run before FurnishCharacter, which copies the camera out of
 * the scroller. Touches go by order, so the room's own area needs a lower order than the things in
 * it that can be touched.
 */
#include "play_room/common/room_staging.h"

#include "framework/toolbox/canvas_back_button.h"
#include "module/core/button_staging.h"

using namespace Vorla::Module::Core;

namespace {

/// More than any screen shows.
constexpr Vec2 kWholeView{20, 12};
/// A character's middle, as a share of its height.
constexpr float kGripHeight = 0.45f;

}  // namespace

void AddFurnishings(Node* parent, std::span<const Furnishing> furnishings, int order) {
    for (const Furnishing& furnishing : furnishings) {
        AddPicture(parent, furnishing.picture, furnishing.position, order)
            ->GetNode()
            ->SetLocalScale(furnishing.scale);
    }
}

void AddStrip(Node* parent, std::string_view picture, float left, float right, float y, float pitch,
              int order) {
    // Rounded up, so the last picture may reach past the right end: from -5 to 5 with a pitch of
    // 3, four pictures stand at -3.5, -0.5, 2.5 and 5.5.
    const int count = static_cast<int>(std::ceil((right - left) / pitch));
    for (int i = 0; i < count; ++i) {
        AddPicture(parent, picture, {left + (static_cast<float>(i) + 0.5f) * pitch, y}, order);
    }
}

UserInput* AddTouchArea(Node* parent, std::string name, Vec2 size, int order, Vec2 position) {
    Node* node = Node::Create(std::move(name), parent, position);
    node->Add<SpriteRenderer>(Sprite(), order);  // Touchables are ranked by their sprites.
    UserInput* input = MakeTappable(node, size);
    input->SetEnabled(true);
    return input;
}

Node* AddBlocker(Camera* camera, int order) {
    // A child of the camera, so it covers the view wherever the room is scrolled to.
    return AddTouchArea(camera->GetNode(), "block", kWholeView, order)->GetNode();
}

UserInput* WireScrolling(RoomCamera* scroller, Camera* camera, float width, int order) {
    scroller->cam = camera;
    scroller->backgroundWidth = width * kPixelsPerUnit;
    // One unit's worth of design pixels scrolls one unit, so the room keeps pace with the finger.
    scroller->ratio = 1 / kPixelsPerUnit;
    return WireTouch(AddTouchArea(nullptr, "room", {width, kWholeView.y}, order),
                     scroller->Bind(&RoomCamera::OnClickBackground), {},
                     scroller->Bind(&RoomCamera::OnReleaseBackground));
}

UserInput* FurnishCharacter(RoomCharacter* character, const CharacterLook& look, RoomCamera* scroller,
                            BoxCollider* floor, int order, int shadowOrder) {
    Node* node = character->GetNode();
    character->cam = scroller->cam;
    character->cameraMove = scroller;
    character->floor = floor;

    // In units, so the scale is included: a height of 4 at a scale of 0.5 hangs 0.9 down.
    character->hangDepth = look.touchSize.y * look.scale * kGripHeight;
    character->sk = AddSkeleton(node->AddChild("figure"), look.rig, Vec2(0), order, look.skin);
    character->sk->Play(look.restAnimation, true);
    character->Body()->SetName(node->Name() + "_body");
    character->Body()->SetLocalScale(look.scale);

    // The shadow and the tail belong to the node and not to the figure, so they are not lowered
    // with the body in the air.
    character->mark = AddPicture(node, "lobby/shadow", Vec2(0), shadowOrder);
    character->mark->GetNode()->SetActive(false);
    character->particle = AddParticles(node, "lobby/tail", Vec2(0), shadowOrder);
    character->SetTailEffect(false);

    // The offset leaves out the scale, since the body's own scale applies to it: 4 * 0.45 = 1.8
    // becomes 0.9 at a scale of 0.5, which matches hangDepth.
    UserInput* input = MakeSwipeable(character->Body(), look.touchSize, {0, look.touchSize.y * kGripHeight});
    input->SetEnabled(true);
    return input;
}

CustomUIButton* AddLeaveButton(std::string scene, int order) {
    CustomUIButton* button = AddSceneButton(AddCanvas("Buttons", order)->GetNode(), "back", Anchor::kTopLeft,
                                            std::move(scene), ScreenData::ScreenEffectType::Fade);
    button->GetNode()->Add<BackKey>();
    return button;
}
