#pragma once

#include <string>
#include <vector>

#include "activities/art/art.h"
#include "framework/widgets/common_done_button.h"
#include "framework/widgets/top_scroll_vertical_bar.h"
#include "module/hands_guide/drag_guides.h"

/// A step of stickers pulled from a scrolling strip and put on spots, each in the place of the one before.
/// A sticker let go elsewhere falls away. The done button comes after the first sticker; its press ends the
/// choosing, and each step says what follows.
class StickerStep : public BaseLifeCycle {
public:
    /// While no sticker is held, a hand pulls the one in the middle of the strip out to a spot, the strip
    /// standing still meanwhile: a pulse of a sticker cannot show that it comes out sideways.
    void StartSequence() override;
    void StopSequence() override;
    // The strip's callbacks.
    void OnClickSticker();
    void GetSticker(int id, Node* sticker);
    void OnRelease(int id, Node* sticker);
    void OnClickDone();
    /// Every sticker of the strip takes touches, or not.
    void SetTouch(bool value) const;

    /// The pictures of the stickers, by number.
    std::vector<std::string> itemSprite;
    Ref<TopScrollVerticalBar> scrollBar;
    Ref<CommonDoneButton> doneButton;
    /// Its end spot lies on the spot that it shows.
    Ref<Vorla::Module::HandsGuide::Scripts::HandsGuideDrag> pullGuide;

    /// True until the done button has come.
    bool value = true;
    /// True while stickers may still be put.
    bool finish = true;

protected:
    void Begin() override;
    void Update() override;

    /// The spot that sticker `id` sticks to when let go at `point`; -1 where it falls.
    virtual int SpotAt(int id, Vec2 point) const = 0;
    /// It sticks there. The sticker is still at the point where it was let go.
    virtual void Stick(int id, Node* sticker, int spot) = 0;
    /// A sticker came out of the strip, and is held.
    virtual void Pulled(int /*id*/) {}
    /// It was let go, wherever that was.
    virtual void LetGo() {}
    /// Done was pressed.
    virtual void Finished() {}
    /// The strip and the done button have left.
    virtual void Leave() = 0;
    /// How long the strip waits before it slides in.
    virtual float StripDelay() const { return 0; }

    /// The pulse of the spot that took a sticker, started afresh; the first brings the done button at its
    /// end.
    void PulseSpot(Node* spot);

private:
    /// The hand takes the sticker nearest the middle of the strip, which stops for it.
    void ShowThePull();
    void StopThePull();
    /// Whether the strip's sticker `id` was let go of with no finger lifted.
    bool WasLetGo(int id) const;

    Ref<Node> _itemObj;
    Ref<UserInput> _itemInput;
    /// The strip's own speed, while the hand holds it still.
    float _stripSpeed = 0;
    bool _stripHeld = false;
};
