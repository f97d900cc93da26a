/*
 * Wraps a libzip archive opened read-only, from a path or from bytes in memory. Reads by name and
 * the check of the whole archive both go through ReadEntry, which unpacks one entry completely and
 * gives nothing on any failure.
 */
#include "engine/storage/zip_archive.h"

#include <zip.h>

namespace Engine {
namespace {

// 32 MiB. ReadEntry holds the unpacked size that the archive states against this before it sets
// memory aside.
constexpr zip_uint64_t kLargestEntry = zip_uint64_t{32} << 20;

}  // namespace

std::unique_ptr<ZipArchive> ZipArchive::Open(const std::filesystem::path& path) {
    zip* archive = zip_open(path.c_str(), ZIP_RDONLY, nullptr);
    return archive ? std::make_unique<ZipArchive>(archive) : nullptr;
}

std::unique_ptr<ZipArchive> ZipArchive::View(const std::string& bytes) {
    // The 0 tells libzip not to free the bytes: they stay the caller's.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    if (!source) return nullptr;
    if (zip* archive = zip_open_from_source(source, ZIP_RDONLY, nullptr))
        return std::make_unique<ZipArchive>(archive);
    // An open that succeeds takes over the source; after one that fails it is still ours to free.
    zip_source_free(source);
    return nullptr;
}

// Closes without writing anything back.
ZipArchive::ZipArchive(zip* archive) : _archive(archive, zip_discard) {}

bool ZipArchive::Has(const std::string& name) const {
    return zip_name_locate(_archive.get(), name.c_str(), 0) >= 0;
}

std::optional<std::string> ZipArchive::Read(const std::string& name) const {
    // A name that is not found is located as -1, which ReadEntry turns away.
    return ReadEntry(zip_name_locate(_archive.get(), name.c_str(), 0));
}

bool ZipArchive::IsIntact() const {
    const long count = zip_get_num_entries(_archive.get(), 0);
    for (long index = 0; index < count; ++index) {
        if (!ReadEntry(index)) return false;
    }
    return count > 0;
}

std::vector<std::string> ZipArchive::Names() const {
    std::vector<std::string> names;
    const long count = zip_get_num_entries(_archive.get(), 0);
    for (long index = 0; index < count; ++index) {
        // Entries without a readable name are passed over, so a position in the list need not be
        // the entry's index.
        if (const char* name = zip_get_name(_archive.get(), static_cast<zip_uint64_t>(index), 0)) {
            names.emplace_back(name);
        }
    }
    return names;
}

std::optional<std::string> ZipArchive::ReadEntry(long index) const {
    if (index < 0) return std::nullopt;
    const auto entry = static_cast<zip_uint64_t>(index);
    zip_stat_t stat;
    if (zip_stat_index(_archive.get(), entry, 0, &stat) != 0 || stat.size > kLargestEntry)
        return std::nullopt;
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(_archive.get(), entry, 0),
                                                                 zip_fclose);
    if (!file) return std::nullopt;

    std::string bytes(stat.size, '\0');
    if (zip_fread(file.get(), bytes.data(), stat.size) != static_cast<zip_int64_t>(stat.size))
        return std::nullopt;
    // The checksum is compared only by a read that meets the end.
    char beyond = 0;
    // 0 means the entry ended here and its checksum agreed, -1 that it failed, and 1 that it is
    // longer than stated.
    if (zip_fread(file.get(), &beyond, 1) != 0) return std::nullopt;
    return bytes;
}

}  // namespace Engine
