#pragma once

#include "engine/prelude.h"
#include "engine/render/sprite.h"
#include "shell/server/records.h"

namespace Vorla::Module::CommonScene {

/// The popups that the web service asks for as the title opens, one after the other: a notice, the affiliate
/// events, one of the maker's other apps and, now and then, the review prompt.
class HomePopups : public Component {
public:
    /// Starts the chain.
    void InitNotice();
    /// From now on no popup opens, as it would lie over the game.
    void OnMovingToNextScene() { _isMovingToNextScene = true; }

    /// Shown until the chain reaches the review prompt.
    Ref<Node> hiddenBlock;

private:
    void InitAffiliate();
    Routine CShowAffiliatePopup(std::vector<Server::AffiliateEvent> events);
    void ShowAffiliatePopup(const Server::AffiliateEvent& event, const Sprite& picture,
                            const Action& onClosed);
    void InitFrontAd();
    void ShowVorlaAppPopup(const Server::Popup& entry);
    void OnVorlaAppPicture(const Server::Popup& entry, const Sprite& picture);
    void InitReviewInduce();

    bool _isMovingToNextScene = false;
};

}  // namespace Vorla::Module::CommonScene
