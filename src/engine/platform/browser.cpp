#include "engine/platform/browser.h"

#include <SDL_error.h>
#include <SDL_misc.h>

#include "engine/core/log.h"
#include "engine/net/http_message.h"

namespace Engine {

void Browser::UseSystemBrowser() {
    // SDL hands the address to the desktop's opener as one argument, without a shell.
    opener = [](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) != 0) Log::Error("cannot open {}: {}", url, SDL_GetError());
    };
}

void Browser::Open(const std::string& url) const {
    if (url.empty()) return Log::Info("no page to open: its address is not set");
    if (!IsWebAddress(url)) {
        Log::Warning("not opened, as it is no http or https address: \"{}\"", url);
        return;
    }
    Log::Info("opening {}", url);
    if (opener) opener(url);
}

}  // namespace Engine
