/*
 * Creates a uniquely named folder under the system's temporary directory and deletes it
 * recursively on destruction.
 */
#include "driver/temp_folder.h"

#include <cerrno>
#include <cstdlib>

TempFolder::TempFolder() {
    // mkdtemp overwrites the six X's in place.
    std::string pattern = std::filesystem::temp_directory_path() / "tendra-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    _path = pattern;
}

TempFolder::~TempFolder() {
    // Collects any removal error, so the destructor does not throw.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}
