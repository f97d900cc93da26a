/*
 * Parses a table with pugixml into rows in document order, each with its element's name, the text
 * found beneath it and its attributes. The templates in the header turn those rows into maps and
 * lists.
 */
#include "module/localize/xml_manager.h"

#include <pugixml.hpp>

namespace XmlManager {
namespace {

struct InnerText : pugi::xml_tree_walker {
    bool for_each(pugi::xml_node& node) override {
        // An element's own value is empty in pugixml, so only text-like nodes add to this, at
        // whatever depth they sit.
        text += node.value();
        return true;
    }

    std::string text;
};

}  // namespace

std::optional<std::vector<Row>> ReadRows(const std::string& xml) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size()); !result) {
        Engine::Log::Error("the table is malformed at byte {}: {}", result.offset, result.description());
        return std::nullopt;
    }
    std::vector<Row> rows;
    // Without a root named `data` this loop runs zero times, and the result is an empty list
    // rather than nullopt.
    for (pugi::xml_node element : document.child("data")) {
        if (element.type() != pugi::node_element) continue;
        InnerText inner;
        element.traverse(inner);
        Row& row = rows.emplace_back(Row{element.name(), inner.text});
        for (const pugi::xml_attribute attribute : element.attributes())
            row.attributes[attribute.name()] = attribute.value();
    }
    return rows;
}

void ReadXmlToDicString(const std::string& xml, std::map<std::string, std::string>& dict) {
    Detail::ReadByName(
        xml, dict, +[](const Row& row) { return row.text; });
}

}  // namespace XmlManager
