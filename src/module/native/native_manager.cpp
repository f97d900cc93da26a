/*
 * Keeps one `AndroidManager` and the ad ids in a shared service, and hands the bridge out under
 * its two interfaces, making it when the reference is empty.
 */
#include "module/native/native_manager.h"

#include "engine/platform/browser.h"
#include "engine/prelude.h"
#include "module/native/android_manager.h"

namespace Vorla::Module::Native::NativeManager {
namespace {

struct State : Service {
    Ref<AndroidManager> bridge;
    AdIds ids;
};

AndroidManager* Bridge() {
    if (!Use<State>().bridge) Init();
    return Use<State>().bridge;
}

}  // namespace

INativeMessageBridge* NativeBridge() {
    return Bridge();
}

Native::NativeEvent* NativeEvent() {
    return Bridge();
}

void Init() {
    const WakeAtOnceScope scope;
    Node* node = Node::Create("AndroidManager");
    // Otherwise the bridge would go with its scene and lose the banner height and a waiting
    // callback.
    node->KeepAcrossScenes();
    Use<State>().bridge = node->Add<AndroidManager>();
}

void OpenURL(const std::string& url) {
    Report("plugin", {{"method", "openURL"}, {"args", std::vector{url}}});
    Use<Browser>().Open(url);
}

AdIds& Ids() {
    return Use<State>().ids;
}

}  // namespace Vorla::Module::Native::NativeManager
