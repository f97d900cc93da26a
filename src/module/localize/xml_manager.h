#pragma once

#include <concepts>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"

using XmlAttributes = std::map<std::string, std::string>;

/// A record that can fill itself from the attributes of one element.
template <class T>
concept IXmlReadableData = std::default_initializable<T> &&
    requires(T record, const XmlAttributes& attributes) {
    record.Initialize(attributes);
};

/// Reads tables whose rows are the children of a root element `data`. Malformed XML is logged and changes
/// nothing; a name that comes twice is logged and ends the reading.
namespace XmlManager {

struct Row {
    std::string name;
    std::string text;
    XmlAttributes attributes;
};

std::optional<std::vector<Row>> ReadRows(const std::string& xml);

namespace Detail {

template <class Value>
void ReadByName(const std::string& xml, std::map<std::string, Value>& dict, Value (*valueOf)(const Row&)) {
    const auto rows = ReadRows(xml);
    if (!rows) return;
    dict.clear();
    for (const Row& row : *rows) {
        if (!dict.emplace(row.name, valueOf(row)).second)
            return Engine::Log::Error("the table has the key {} twice", row.name);
    }
}

template <IXmlReadableData T>
T RecordOf(const Row& row) {
    T record;
    record.Initialize(row.attributes);
    return record;
}

}  // namespace Detail

void ReadXmlToDicString(const std::string& xml, std::map<std::string, std::string>& dict);

template <IXmlReadableData T>
void ReadXmlToDic(const std::string& xml, std::map<std::string, T>& dict) {
    Detail::ReadByName(xml, dict, Detail::RecordOf<T>);
}

template <IXmlReadableData T>
void ReadXmlToList(const std::string& xml, std::vector<T>& list) {
    const auto rows = ReadRows(xml);
    if (!rows) return;
    list.clear();
    for (const Row& row : *rows) list.push_back(Detail::RecordOf<T>(row));
}

}  // namespace XmlManager
