/*
 * One component logs a text's preferred width, and the other loads the local language resources
 * when no bundle is present, then fills the string table from them.
 */
#include "shell/widgets/developer_aids.h"

#include "engine/ui/text.h"
#include "module/localize/localize_resource_manager.h"

using Vorla::Module::Localize::LocalizeResourceManager;

void TextEllipsis::Update() {
    if (const auto* textUI = GetNode()->Get<Text>()) Log::Info("{}", textUI->PreferredWidth());
}

void LoadBundleEditorOnly::Awake() {
    LocalizeResourceManager* localize = LocalizeResourceManager::Instance();
    // A bundle that is already loaded is left as it is.
    if (localize->HasAssetBundle()) return;
    const bool loaded = localize->LoadStreamingAssetDefault();
    Log::Info(
        "스플래시씬을 거치지않고 현재 씬이 실행됐거나, 언어별 리소스를 받아오는데 실패했습니다. "
        "기본 로컬 리소스를 사용합니다. 로드 결과 : {}",
        loaded ? "True" : "False");
    if (loaded) localize->LoadTextDataFromBundle(LocalizeResourceManager::kStringTable);
}
