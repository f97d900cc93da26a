#pragma once

// What the scene files of the art workshop share.

#include <string>
#include <string_view>
#include <vector>

#include "activities/art/art_stages.h"
#include "framework/staging.h"
#include "framework/widgets/top_scroll_vertical_bar.h"

/// The room and its worktable, behind a stage.
void AddWorkshop(Node* stage);

// Each adds its stage to the manager, in the order of `ArtStages`.
void AddChoiceStage(StageManager* manager);
void AddFlowerStage(StageManager* manager);
void AddWreathStage(StageManager* manager);
void AddDollStage(StageManager* manager);
void AddDecoStage(StageManager* manager);
void AddResultStage(StageManager* manager);

/// A strip of those stickers, numbered in their order and shown at `scale`, that waits out of view until it
/// slides in to `place`, which is measured from the middle of the screen's right edge, so that the strip
/// keeps to that edge at every shape. The copies that are pulled out hang under `parent`. Stickers that are
/// not drawn on a backing of their own lie each on `backing` in the strip; what is pulled out is the sticker
/// alone.
TopScrollVerticalBar* AddStickerStrip(Node* parent, Vec2 place, const std::vector<std::string>& pictures,
                                      int order, float scale, std::string_view backing = {});
/// A hand that pulls a sticker out of the strip to `spot`, for `StickerStep::pullGuide`.
HandsGuideDrag* AddPullGuide(Node* parent, const Node* spot, int order);
/// Under a new node "doll": for each doll and then each fabric, its flat, stuffed and sewn pictures, hidden.
Node* AddDollPictures(Node* parent, Vec2 position, int order);
