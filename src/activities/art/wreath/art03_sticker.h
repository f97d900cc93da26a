#pragma once

#include <string>
#include <vector>

#include "activities/art/art.h"
#include "framework/widgets/common_done_button.h"
#include "framework/widgets/top_scroll_vertical_bar.h"

/// The last touch to the wreath: stickers pulled from a scrolling strip go on its left and right spot, a
/// later one in the place of the earlier. The done button, which comes after the first, opens the result.
class Art03Sticker : public BaseLifeCycle {
public:
    void OnClickSticker();
    void GetSticker(int id, Node* sticker);
    void OnRelease(int id, Node* sticker);
    void OnClickDone();
    /// Every sticker of the strip takes touches, or not.
    void SetTouch(bool value) const;

    /// The left and the right spot, each with its outline. Each one's child 0 shows the sticker put there.
    std::array<Ref<Collider>, 2> stickerPos;
    /// The pictures of the stickers, by number.
    std::vector<std::string> itemSprite;
    Ref<TopScrollVerticalBar> scrollBar;
    Ref<CommonDoneButton> doneButton;
    Ref<Node> weath;

    /// True until the done button has come.
    bool value = true;
    /// True while stickers may still be put.
    bool finish = true;

protected:
    void Begin() override;
    void Update() override;

private:
    void OnGuide();
    void OffGuide();
    void Stick(int id, Node* sticker, int spot);

    Ref<Node> _itemObj;
    Ref<UserInput> _itemInput;
    std::array<Tween, 2> _pulses;
};
