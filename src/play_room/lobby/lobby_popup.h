#pragma once

#include "engine/ui/button.h"
#include "framework/data/tendra_game_data.h"
#include "framework/widgets/common_popup.h"
#include "module/core/custom_ui_button.h"

/// The album with a card for each baby. Those that have arrived since it was last open are uncovered in turn.
class LobbyPopup : public CommonPopup {
public:
    struct Card {
        Ref<Node> node;
        /// The first baby has none.
        Ref<Renderer> cover;
    };

    void PopupIn(Action act = {}) override;
    void PopupOut(Action act = {}) override;

    void OnClickButton(Node* card);
    void OnClickCloseButton();
    void OnClickBackground();
    void CloseEnable(bool value);

    /// It begins to open, and it has closed.
    Event<> onOpening;
    Event<> onClosed;
    Ref<Button> backdropButton;
    Ref<Vorla::Module::Core::CustomUIButton> close;
    std::array<Card, TendraGameData::kBabyCount> babys;

private:
    void Reveal(int babyIndex);
};
