/*
 * Lays out the two service samples, one for the platform bridge and one for the web service. Each
 * builder makes the buttons and hands them to a scene component, whose Start hooks up what they
 * do. Start reaches through every button field without a check, so all of them must be filled
 * before it runs.
 */
#include "samples/sample_scenes.h"
#include "samples/sample_staging.h"
#include "samples/service_samples.h"

namespace {

constexpr Vec2 kWide{300, 90};

// The index picks the button's cell in the grid, so each button of a scene needs an index of its
// own.
Button* AddWide(Node* canvas, const std::string& name, const std::string& label, int index) {
    return Samples::AddLabelledButton(canvas, name, label, Samples::GridCell(index, 3, {-320, 140}, kWide));
}

}  // namespace

void BuildSampleNative() {
    Node* canvas = Samples::AddSampleStage("Platform bridge");
    auto* scene = Node::Create("NativeSample")->Add<Vorla::Module::Native::SampleScene>();
    scene->btnWebView = AddWide(canvas, "WebView", "Web view", 0);
    scene->btnSetPush = AddWide(canvas, "LocalPush", "Notification", 1);
    scene->btnInterstitial = AddWide(canvas, "Interstitial", "Full-screen ad", 2);
    scene->btnPopup = AddWide(canvas, "AppPage", "Store page", 3);
    scene->btnYoutube = AddWide(canvas, "VideoChannel", "Video channel", 4);
    scene->btnWebAppView = AddWide(canvas, "WebAppView", "Web app view", 5);
}

void BuildSampleServer() {
    Node* canvas = Samples::AddSampleStage("Web service");
    AddText(canvas, "Note", "The start-up request goes out as the scene starts, when service_url is set.", 26,
            Place::Centered({0, 160}, {1000, 60}));
    auto* scene = Node::Create("ServerSample")->Add<Vorla::Module::Server::SampleScene>();
    scene->btnMoreAppPaging = Samples::AddLabelledButton(canvas, "MoreAppPaging", "Page through more apps",
                                                         Place::Centered({0, 0}, {420, 90}));
}
