/*
 * Puts translated texts, fonts and pictures on nodes, once, as they wake. The pack and its string
 * table must be loaded by then, since nothing here listens for a later change.
 */
#include "module/localize/localize_setup.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "module/localize/localize_resource_manager.h"

namespace Vorla::Module::Localize {

void LocalizeFont(Text* text) {
    const LocalizeResourceManager* resources = LocalizeResourceManager::Instance();
    if (!resources->GetTextFontChange()) return;
    if (const auto replacement = resources->SetTextFont(text->Font())) text->SetFont(*replacement);
}

void LocalizeSetupText::Awake() {
    Text* text = GetNode()->Get<Text>();
    if (!text) return;
    LocalizeFont(text);
    // A missing key leaves the text empty.
    text->SetText(LocalizeResourceManager::Instance()->GetStringByKey(key));
}

void LocalizeSetupSprite::Awake() {
    const Sprite sprite = LocalizeResourceManager::Instance()->GetSpriteByName(imgName);
    if (!sprite) ReportMissing("picture", imgName);
    // A missing picture is assigned too, so the empty sprite replaces whatever the node showed
    // before.
    if (auto* renderer = GetNode()->Get<SpriteRenderer>()) renderer->sprite = sprite;
    if (auto* image = GetNode()->Get<Image>()) image->sprite = sprite;
}

}  // namespace Vorla::Module::Localize
