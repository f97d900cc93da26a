#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct zip;

namespace Engine {

/// A zip file that is read in place: its entries are only ever read into memory.
class ZipArchive {
public:
    /// Null when the file is missing or is no zip file.
    static std::unique_ptr<ZipArchive> Open(const std::filesystem::path& path);
    /// The bytes must outlive the archive.
    static std::unique_ptr<ZipArchive> View(const std::string& bytes);

    explicit ZipArchive(zip* archive);

    bool Has(const std::string& name) const;
    /// Empty when the entry is missing, fails its checksum or is absurdly large.
    std::optional<std::string> Read(const std::string& name) const;
    /// Whether there are entries and every one of them can be read.
    bool IsIntact() const;
    /// The names of the entries, in the archive's order.
    std::vector<std::string> Names() const;

private:
    std::optional<std::string> ReadEntry(long index) const;

    std::unique_ptr<zip, void (*)(zip*)> _archive;
};

}  // namespace Engine
