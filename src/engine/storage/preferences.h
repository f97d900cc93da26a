#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/core/service.h"

namespace Engine {

/// Integers and strings by key, kept in preferences.json. Changes are saved by themselves as the frame ends.
class Preferences : public Service {
public:
    Preferences();
    ~Preferences() override;

    /// A key that is absent, or holds the other kind of value, gives the fallback.
    int GetInt(const std::string& key, int fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    bool HasKey(const std::string& key) const { return _values.contains(key); }

    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
    void DeleteKey(const std::string& key);

    void EndFrame() override { SaveChanges(); }

private:
    using Value = std::variant<int, std::string>;

    void Set(const std::string& key, Value value);
    bool Parse(const std::string& text);
    void SaveChanges();

    std::map<std::string, Value> _values;
    bool _hasChanged = false;
};

}  // namespace Engine
