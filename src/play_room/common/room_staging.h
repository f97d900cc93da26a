#pragma once

// What the scrolling rooms are staged with.

#include "framework/staging.h"
#include "module/core/custom_ui_button.h"
#include "play_room/common/room_character.h"

/// A sprite of the backdrop, for a room's table of furnishings.
struct Furnishing {
    const char* picture;
    Vec2 position;
    float scale = 1;
};

void AddFurnishings(Node* parent, std::span<const Furnishing> furnishings, int order);
/// Repeats a picture every `pitch` units to fill the room from `left` to `right`.
void AddStrip(Node* parent, std::string_view picture, float left, float right, float y, float pitch,
              int order);

/// An unseen box that takes the touches of whatever has a lower order. It is switched on.
UserInput* AddTouchArea(Node* parent, std::string name, Vec2 size, int order, Vec2 position = Vec2(0));
/// While its node is active it takes every touch of what has a lower order.
Node* AddBlocker(Camera* camera, int order);
/// Makes the room, `width` units wide, scroll with a finger that touches nothing else.
UserInput* WireScrolling(RoomCamera* scroller, Camera* camera, float width, int order);

/// How a character looks and where it can be grabbed.
struct CharacterLook {
    const char* rig;
    const char* skin;
    /// What it does until it is set going.
    const char* restAnimation;
    float scale;
    /// From the feet up, before scaling.
    Vec2 touchSize;
};

/// Gives a character its body, shadow and tail, and returns its touchable, which is switched on.
UserInput* FurnishCharacter(RoomCharacter* character, const CharacterLook& look, RoomCamera* scroller,
                            BoxCollider* floor, int order, int shadowOrder);

/// In the top left corner. It and the back key fade to that scene.
Vorla::Module::Core::CustomUIButton* AddLeaveButton(std::string scene, int order);
