#pragma once

#include <map>
#include <string>

/// The few texts that are built in, because they are needed before any language pack has loaded.
struct DefaultText {
    using LocalData = std::map<std::string, std::string>;

    static DefaultText Load();

    /// The texts of the device's language, or else the English ones.
    LocalData GetLocalData() const;

    /// By the name of the language's pack.
    std::map<std::string, LocalData> localDataList;
};
