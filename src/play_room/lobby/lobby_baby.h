#pragma once

#include "play_room/lobby/common_char_drag.h"

/// A baby of the play room, with the bubble that shows its wish.
class LobbyBaby : public CommonCharDrag {
public:
    /// Of the view's width: a baby this far beyond an edge has been left behind.
    static constexpr float kFarOutside = 0.2f;

    LobbyBaby() : CommonCharDrag("crawl", "sit") {}

    void OnClick() override;
    void OnRelease() override;
    void Land() override;
    void SetAni() override;
    void SetOrder(int order) override;
    /// While its bubble is up, it stays in view and keeps its bubble clear of the others'.
    bool MayStandAt(Vec2 point) const override;

    /// Lands and stays seated.
    void TutoLand(const Action& act);
    /// Crawls back into view.
    void ReturnBaby(bool fromLeft);
    /// Hops onto that game's object, and enters the game.
    void EnterGame(int gameIndex);
    /// With `highlight`, the activity objects at `pos` swell; all others take their own size.
    void CheckObjectOverlapPoint(Vec2 pos, bool highlight);

    /// These put that baby down beside Vovud, and set both walking.
    void SetRightBaby(LobbyBaby* baby, float babyAngle, float vovudAngle);
    void SetLeftBaby(LobbyBaby* baby, float babyAngle, float vovudAngle);
    void BabyStop();
    void SetBabyMove(float angle) { SetMove(angle); }
    void SetBaby(bool isNew);

    // The talk bubble.
    /// A game id, or `TendraGameData::kNone`.
    int Wish() const;
    Node* Bubble() const { return talk->GetNode()->Parent(); }
    void SetTalk();
    void OffTalk();
    void OnClickTalk();
    void OnReleaseTalk();
    bool IsWishing() const { return _isWishing; }

    /// The sound key of this baby's gender for "laugh", "land" and the like.
    std::string Voice(std::string_view what) const;

    int babyIndex = 0;
    /// The picture inside the bubble.
    Ref<SpriteRenderer> talk;
    /// Shown when it is new to the room.
    Ref<Node> effect;

protected:
    void Update() override;

private:
    void ArriveInView();
    /// Whether a step to `point` would bring its bubble further over another wishing baby's.
    bool CrowdsABubble(Vec2 point) const;

    bool _isWishing = false;
};
