#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Bake {

/// A temporary folder for the files that outside programs read and write; it goes when this object does.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

/// Runs a program, without a shell, and returns what it printed. Throws that text when the program fails.
std::string RunCommand(std::vector<std::string> arguments);

}  // namespace Bake
