#pragma once

#include <vector>

#include "engine/prelude.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"

namespace Vorla::Module::Popup {

class PopupBase;

/// Opens every kind of dialog, every ready-made one, a toast, and a chain of dialogs on one track, and logs
/// each callback so that the order of opening, pressing and closing can be followed.
class SampleScene : public Component {
public:
    /// Hides the test buttons while a dialog is open.
    bool isAutoHideTestButton = true;
    Ref<Node> testUICanvas;
    Sprite adsTestSpr;
    /// Button i runs handler i of its list; a list longer than its buttons leaves the rest unbound.
    std::vector<Ref<Button>> simpleTestButtons;
    std::vector<Ref<Button>> extensionTestButtons;
    std::vector<Ref<Button>> trackTestButtons;

    void OnClickSimpleOneButton();
    void OnClickException();
    void OnClickAdvertisement();
    void OnClickReviewStar();
    void OnClickReviewInput();
    void OnClickKidslock();
    void OnClickSetting();
    void OnClickHome();
    void OnClickImage4Button();
    void OnDestroyPopup();

    void OnClickExtensionInternetException();
    void OnClickExtensionRPCException();
    void OnClickExtensionServiceException();
    void OnClickExtensionNotification();
    void OnClickExtensionAdvertisement();
    void OnClickExtensionReviewStar();
    void OnClickExtensionReviewInput();
    void OnClickExtensionKidslock();
    void OnClickExtensionSetting();
    void OnClickExtensionAppExit();
    void OnClickExtensionHome();

    void OnClickSettingTrack0();
    void OnClickToast();

    void EndrollDefaultFuntionEvents();
    void EndrollExtensionFunctionEvents();
    void EndrollTrackFunctioEvents();

protected:
    void Awake() override;
    void Update() override;

private:
    using Handler = void (SampleScene::*)();

    void Wire(const std::vector<Ref<Button>>& buttons, const std::vector<Handler>& handlers);
    /// Opens a dialog of that type and logs its creation, its exit button and its closing under `name`.
    PopupBase* Open(int type, const std::string& name);
    /// The setting dialog with the sample's texts, on a track or on none.
    void OpenSetting(int track, bool canRewind);
    /// A plain dialog on track 0 that comes back when the dialog over it closes.
    void OpenTrackSimple();
    void OpenTrackReviewInput();

    std::vector<Handler> simpleTestCallbackList;
    std::vector<Handler> extensionTestCallbackList;
    std::vector<Handler> trackTestCallbackList;
};

}  // namespace Vorla::Module::Popup
