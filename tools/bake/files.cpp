/*
 * Reads and writes whole files as raw bytes and lists folders, turning stream failures into
 * `Error`.
 */
#include "bake/files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Bake {

std::string ReadFile(const Path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw Error("cannot read " + file.string());
    std::ostringstream content;
    content << in.rdbuf();
    return std::move(content).str();
}

void WriteFile(const Path& file, std::string_view content) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    // Closing flushes the buffer, so a write that fails only then, as on a full disk, still shows
    // in the check below.
    out.close();
    if (!out) throw Error("cannot write " + file.string());
}

std::vector<Path> ListFiles(const Path& folder) {
    std::vector<Path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder));
    }
    // Directory iteration has no fixed order; sorting gives callers the same list on every run.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace Bake
