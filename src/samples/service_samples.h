#pragma once

// The samples of the platform bridge and of the web-service client.

#include "engine/prelude.h"
#include "engine/ui/button.h"

namespace Vorla::Module::Native {

/// One button for each thing the platform bridge does, each with the sample values of the settings.
class SampleScene : public Component {
public:
    Ref<Button> btnWebView;
    Ref<Button> btnSetPush;
    Ref<Button> btnInterstitial;
    Ref<Button> btnPopup;
    Ref<Button> btnYoutube;
    Ref<Button> btnWebAppView;

protected:
    void Start() override;
};

}  // namespace Vorla::Module::Native

namespace Vorla::Module::Server {

/// Asks the web service for its start-up answer, and pages through the more-apps list when asked to.
class SampleScene : public Component {
public:
    /// How many apps a page of the paging test asks for.
    static constexpr int kPageSize = 10;

    /// The pages that the paging test has asked for.
    int reqCount = 0;
    /// Starts the paging test.
    Ref<Button> btnMoreAppPaging;

    /// Asks for page after page until the service has none left, a page brings no answer, or one names the
    /// page that was asked for as the next.
    Routine CMoreAppAutoLastKeyRequestTest(int appCount);

protected:
    void Start() override;

private:
    RoutineHandle _paging;
};

}  // namespace Vorla::Module::Server
