#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>

namespace Engine {

namespace Paths {

/// The baked assets: share/tendra beside the program's own folder, unless set otherwise.
std::filesystem::path Assets();
void SetAssets(std::filesystem::path folder);

/// Where preferences and caches are kept. It must be set before anything is stored.
std::filesystem::path Data();
void SetData(std::filesystem::path folder);

}  // namespace Paths

/// All of a file, or nothing when it cannot be read or holds more than `largest` bytes.
std::optional<std::string> ReadFile(const std::filesystem::path& file,
                                    std::uintmax_t largest = std::numeric_limits<std::uintmax_t>::max());

}  // namespace Engine
