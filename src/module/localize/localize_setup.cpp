#include "module/localize/localize_setup.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "module/localize/localize_resource_manager.h"

namespace Vorla::Module::Localize {

void LocalizeSetupText::Awake() {
    Text* text = GetNode()->Get<Text>();
    if (!text) return;
    const LocalizeResourceManager* resources = LocalizeResourceManager::Instance();
    if (resources->GetTextFontChange())
        text->SetFont(resources->SetTextFont(text->Font()).value_or(text->Font()));
    text->SetText(resources->GetStringByKey(key));
}

void LocalizeSetupSprite::Awake() {
    const Sprite sprite = LocalizeResourceManager::Instance()->GetSpriteByName(imgName);
    if (!sprite) ReportMissing("picture", imgName);
    if (auto* renderer = GetNode()->Get<SpriteRenderer>()) renderer->sprite = sprite;
    if (auto* image = GetNode()->Get<Image>()) image->sprite = sprite;
}

}  // namespace Vorla::Module::Localize
