/*
 * Gives the platform and web-service samples their behaviour. On the platform side each button
 * calls the bridge with values read from the settings at the time of the click. On the server side
 * the start-up request goes out at once, and a button starts a coroutine that asks for one page
 * after another, passing the key from each answer into the next request.
 */
#include "samples/service_samples.h"

#include <memory>
#include <optional>

#include "engine/core/settings.h"
#include "module/native/native_manager.h"
#include "shell/server/server_manager.h"

namespace Vorla::Module::Native {
namespace {

std::string Sample(std::string_view key) {
    return Use<Settings>().GetString(key);
}

// stof throws invalid_argument for text that is no number and out_of_range for one too large. Both
// derive from logic_error, so the one catch turns either into 0. Text after a leading number is
// ignored: "5x" gives 5.
float SampleSeconds(std::string_view key) {
    try {
        return std::stof(Sample(key));
    } catch (const std::logic_error&) {
        Log::Warning("the setting {} is no number of seconds", key);
        return 0;
    }
}

// Takes a plain function pointer, so the lambdas passed in can capture nothing. The bridge is
// fetched anew on each click.
void OnClick(Button* button, void (*act)(INativeMessageBridge*)) {
    button->onClick.Add(Action::SelfContained([act] { act(NativeManager::NativeBridge()); }));
}

}  // namespace

void SampleScene::Start() {
    NativeManager::Ids().INTERSTITIAL_ID = Sample("ad_test_interstitial_id");
    OnClick(btnWebView,
            [](INativeMessageBridge* bridge) { bridge->OpenWebView(Sample("sample_terms_url")); });
    OnClick(btnSetPush, [](INativeMessageBridge* bridge) {
        bridge->SetLocalPush(Sample("sample_push_key"), Sample("sample_push_title"),
                             Sample("sample_push_text"), SampleSeconds("sample_push_seconds"),
                             SampleSeconds("sample_push_renew_seconds"), false);
    });
    OnClick(btnInterstitial, [](INativeMessageBridge* bridge) { bridge->InterstitialAd("on", [] {}); });
    OnClick(btnPopup,
            [](INativeMessageBridge* bridge) { bridge->ShowAppPage(Sample("sample_app_package")); });
    OnClick(btnYoutube,
            [](INativeMessageBridge* bridge) { bridge->ShowYoutube(Sample("sample_video_url")); });
    OnClick(btnWebAppView,
            [](INativeMessageBridge* bridge) { bridge->OpenWebAppView(Sample("sample_web_app_url")); });
}

}  // namespace Vorla::Module::Native

namespace Vorla::Module::Server {

void SampleScene::Start() {
    ServerManager* server = ServerManager::Instance();
    server->SetShowLog(true);
    server->InitRequest([](const InitResponse* response) {
        if (response) {
            Log::Info("{}", response->success);
        } else {
            Log::Info("init response == null");
        }
    });
    btnMoreAppPaging->onClick.Add(Bind([this] {
        // A click while a run is still going is ignored, so two runs never page at the same time.
        if (!_paging.IsRunning()) _paging = StartRoutine(CMoreAppAutoLastKeyRequestTest(kPageSize));
    }));
}

// Each turn sends one request, waits for its answer and takes the next key from it. If "0" is
// answered with "10" and "10" with an empty key, the loop ends after two requests.
Routine SampleScene::CMoreAppAutoLastKeyRequestTest(int appCount) {
    struct Page {
        bool answered = false;
        /// The next page's key, or nothing when there was no answer.
        std::optional<std::string> nextKey;
    };
    std::string lastKey = "0";
    while (!lastKey.empty()) {
        ++reqCount;
        // Shared with the callback, so an answer that comes after the coroutine has gone still has
        // somewhere to write.
        const auto page = std::make_shared<Page>();
        ServerManager::Instance()->MoreAppRequest(
            appCount, lastKey,
            Callback<const MoreAppResponse*>::SelfContained([page](const MoreAppResponse* answer) {
                page->answered = true;
                // Keeps two endings apart: a null answer leaves nextKey unset, which is reported
                // as a failure, while an answer without data gives an empty key, which ends the
                // loop normally.
                if (answer) page->nextKey = answer->data ? answer->data->last_key : "";
            }));
        const Wait answered = Until([page] { return page->answered; });
        co_await answered;
        if (!page->nextKey) {
            Log::Warning("more apps: no answer for the page after {}", lastKey);
            break;
        }
        // Without this check a page that names itself would be asked for again and again.
        if (*page->nextKey == lastKey) {
            Log::Warning("more apps: the page {} names itself as the next", lastKey);
            break;
        }
        lastKey = *page->nextKey;
    }
    Log::Info("more apps: {} pages asked for", reqCount);
}

}  // namespace Vorla::Module::Server
