#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Bake {

using Path = std::filesystem::path;

/// Thrown for a bad source, saying what is wrong. The runner puts the file's name in front.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string ReadFile(const Path& file);

/// Creates the file's folders as needed.
void WriteFile(const Path& file, std::string_view content);

/// Every file below `folder`, relative to it and sorted.
std::vector<Path> ListFiles(const Path& folder);

}  // namespace Bake
