/*
 * Builds the web service's answers for tests: init replies as JSON text, and pictures as PNG bytes
 * in memory.
 */
#include "support/web_service.h"

#include <cstdint>
#include <vector>

#include <fmt/format.h>
#include <stb/stb_image_write.h>

#include "shell/server/server_manager.h"

std::string WebService::InterstitialsEvery(std::int64_t interval) {
    return Accepted(
        fmt::format(R"({{"init": {{"admob_interval": {}, "use_admob": {{"interstitial": 1}}}}}})", interval));
}

// Goes through the game's own parser and replaces the whole init response, not just its
// interstitial settings.
void WebService::SwitchInterstitialsOn(std::int64_t interval) {
    using namespace Vorla::Module::Server;
    ServerManager::Instance()->initResponse = ParseResponse<InitResponse>(InterstitialsEvery(interval));
}

std::string WebService::Picture(int width, int height) {
    const std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height, 0xfff0c462);
    std::string file;
    // The writer hands over its output through this callback. The explicit size keeps zero bytes,
    // which PNG data contains.
    const auto append = [](void* to, void* bytes, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(bytes), size);
    };
    stbi_write_png_to_func(append, &file, width, height, 4, pixels.data(), 0);
    return file;
}
