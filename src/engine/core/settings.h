#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/service.h"

namespace Engine {

/// The settings of this run, as text by key. The application fills them in; a key that it has not is empty.
class Settings : public Service {
public:
    std::string GetString(std::string_view key) const {
        const auto found = _values.find(key);
        return found == _values.end() ? std::string() : found->second;
    }
    bool GetBool(std::string_view key) const { return GetString(key) == "true"; }

    void Set(const std::string& key, std::string value) { _values[key] = std::move(value); }

private:
    std::map<std::string, std::string, std::less<>> _values;
};

}  // namespace Engine
