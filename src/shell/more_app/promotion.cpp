/*
 * Sends a tap on a promoted app to the native side, the analytics and the click log, and makes and
 * clears the entries that show such apps. An entry stands with its title at once, while its
 * picture is filled in when the texture cache answers.
 */
#include "shell/more_app/promotion.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "module/native/firebase_manager.h"
#include "module/native/native_manager.h"
#include "shell/server/web_texture_cache.h"

namespace MoreApp {

void OpenPromotedApp(const std::string& packageName, Placement placement) {
    const bool home = placement == Placement::Home;
    const bool list = placement == Placement::List;
    Vorla::Module::Native::NativeManager::NativeBridge()->MoreApp(packageName);
    FirebaseManager::Instance()->GameEntry(home ? "home_ad_app" : list ? "moreapp_list" : "moreapp_banner");
    // One of the three flags is set: Placement::List sends 0, 1, 0.
    ServerManager::Instance()->LogClickRequest(home, list, placement == Placement::Banner, 0, packageName);
}

Node* CreateEntry(const Template& build, Node* parent, const std::string& packageName,
                  const std::string& imgUrl, const std::string& title, Action onClick) {
    Node* entry = Instantiate(build, packageName, parent);
    entry->GetInChildren<Button>()->onClick.Add(std::move(onClick));
    entry->GetInChildren<Text>()->SetText(title);
    auto* image = entry->Find("Picture")->Get<Image>();
    WebTextureCache::Instance()->GetSprite(imgUrl, image->Bind([image](const Sprite& sprite) {
        // An empty sprite leaves the template's picture in place.
        if (sprite) image->sprite = sprite;
    }));
    return entry;
}

void DestroyEntries(std::vector<Ref<Node>>& entries) {
    // The caller's list is already empty when the first node is switched off.
    for (Node* entry : std::exchange(entries, {})) {
        entry->SetActive(false);
        entry->Destroy();
    }
}

}  // namespace MoreApp
