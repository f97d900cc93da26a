/*
 * Calls go to the manager singletons afresh, so the scenes keep no pointers of their own; Config()
 * itself goes through Client().
 */
#pragma once

#include "module/localize/localize_resource_manager.h"
#include "module/native/native_manager.h"
#include "shell/popup/popup_manager.h"
#include "shell/server/server_manager.h"

// The managers that the shell's scenes turn to all the time.
namespace Vorla::Module::CommonScene {

inline Server::ServerManager* Client() {
    return Server::ServerManager::Instance();
}

// The reference may lead into the stored init answer, which the next init request overwrites. Read
// it anew after a wait rather than keeping it.
inline const Server::InitData& Config() {
    return Client()->Config();
}

inline Native::INativeMessageBridge* Platform() {
    return Native::NativeManager::NativeBridge();
}

inline Popup::PopupExtension* Dialogs() {
    return Popup::PopupManager::Instance()->Extension();
}

inline void CloseDialog() {
    Popup::PopupManager::Instance()->DestroyPopup();
}

inline std::string Localized(const std::string& key) {
    return Localize::LocalizeResourceManager::Instance()->GetStringByKey(key);
}

inline std::string BuiltInText(const std::string& key) {
    return Localize::LocalizeResourceManager::Instance()->GetDefaultStringByKey(key);
}

}  // namespace Vorla::Module::CommonScene
