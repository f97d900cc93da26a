#include "engine/storage/preferences.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/storage/file_store.h"

namespace Engine {
namespace {

using Json = nlohmann::json;

constexpr char kFile[] = "preferences.json";
// Saved with the file, and read only when that is damaged: deleting the file still starts afresh.
constexpr char kSpareCopy[] = "preferences.json.bak";
/// Far more than any game saves. A larger file is no save of ours, and is set aside as damaged: it would
/// take seconds and hundreds of megabytes to read, and be written whole again at every change.
constexpr std::uintmax_t kLargestSave = 1 << 20;

bool Exists(const char* name) {
    std::error_code ignored;
    return std::filesystem::exists(Paths::Data() / name, ignored);
}

bool IsInt(const Json& value) {
    return value.is_number_integer() && value.get<double>() >= std::numeric_limits<int>::min() &&
           value.get<double>() <= std::numeric_limits<int>::max();
}

}  // namespace

Preferences::Preferences() {
    FileStore& files = Use<FileStore>();
    for (const char* name : {kFile, kSpareCopy}) {
        const std::optional<std::string> text = files.Read(name, kLargestSave);
        if (text ? Parse(*text) : !Exists(name)) break;
        files.SetAside(name);
        _hasChanged = true;
    }
    SaveChanges();
}

Preferences::~Preferences() {
    SaveChanges();
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    const auto found = _values.find(key);
    const int* value = found == _values.end() ? nullptr : std::get_if<int>(&found->second);
    return value ? *value : fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    const auto found = _values.find(key);
    const std::string* value = found == _values.end() ? nullptr : std::get_if<std::string>(&found->second);
    return value ? *value : fallback;
}

void Preferences::DeleteKey(const std::string& key) {
    if (_values.erase(key) > 0) _hasChanged = true;
}

void Preferences::Set(const std::string& key, Value value) {
    if (const auto found = _values.find(key); found != _values.end() && found->second == value) return;
    _values[key] = std::move(value);
    _hasChanged = true;
}

bool Preferences::Parse(const std::string& text) {
    const Json root = Json::parse(text, nullptr, false);
    if (!root.is_object()) return false;
    for (const auto& [key, value] : root.items()) {
        if (value.is_string()) {
            _values[key] = value.get<std::string>();
        } else if (IsInt(value)) {
            _values[key] = value.get<int>();
        } else {
            Log::Warning("the preference {} is neither an integer nor a string, and is dropped", key);
        }
    }
    return true;
}

void Preferences::SaveChanges() {
    if (!std::exchange(_hasChanged, false)) return;
    Json root = Json::object();
    for (const auto& entry : _values) {
        std::visit([&](const auto& value) { root[entry.first] = value; }, entry.second);
    }
    const std::string text = root.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
    Use<FileStore>().Write(kFile, text);
    Use<FileStore>().Write(kSpareCopy, text);
}

}  // namespace Engine
