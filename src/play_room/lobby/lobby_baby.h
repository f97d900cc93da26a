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
    /// Hops onto the object of that game at `target`; `arrived` runs when it is there.
    void EnterGame(int gameIndex, Vec2 target, Action arrived);

    void BabyStop();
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

    /// Where it floats while it is held, every frame; nothing once it is let go.
    Event<std::optional<Vec2>> onCarried;

    int babyIndex = 0;
    /// The picture inside the bubble.
    Ref<SpriteRenderer> talk;
    /// Shown when it is new to the room.
    Ref<Node> effect;
    /// The other babies of the room, whose bubbles it keeps clear of.
    std::vector<Ref<const LobbyBaby>> others;

protected:
    void Update() override;

private:
    void ArriveInView();
    /// Whether a step to `point` would bring its bubble further over another wishing baby's.
    bool CrowdsABubble(Vec2 point) const;

    bool _isWishing = false;
};
