/*
 * Sends one HEAD request when the component starts and turns the answer into an event for the
 * listeners or a dialog that offers to quit.
 */
#include "shell/scenes/check_internet_connect.h"

#include "engine/core/settings.h"
#include "engine/net/http.h"
#include "shell/scenes/shortcuts.h"

using namespace Vorla::Module::CommonScene;

namespace {

constexpr float kTimeout = 10;

}  // namespace

void CheckInternetConnect::Start() {
    const std::string url = Use<Settings>().GetString("probe_url");
    // With no address configured there is nothing to ask, and the check counts as passed.
    if (url.empty()) return onInternetConnectChecked.Invoke();

    Use<Http>().Send(HttpRequest::Head(url, kTimeout), Bind([this](const HttpResponse& response) {
                         // After a failure the event is not raised, so its listeners do not go on.
                         if (response.Ok()) return onInternetConnectChecked.Invoke();
                         Log::Warning("the network does not answer: " + response.error);
                         Dialogs()
                             ->CreateInternetExceptionOrNull(BuiltInText("internet_error"),
                                                             BuiltInText("confirm"), [] { Quit(); })
                             ->SetActiveExitButton(false);
                     }));
}
