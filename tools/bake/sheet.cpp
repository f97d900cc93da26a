/*
 * Reads an SVG sheet and cuts it into self-contained drawings, one per sprite or sprite variant.
 * `Sheet` first loads the file and its includes, collecting elements by id and all styles.
 * `Extract` then joins a sprite's markup with the styles that apply and the definitions it refers
 * to, so that each drawing can be rendered without the sheet. Mistakes in a sheet are thrown as
 * `Error`.
 */
#include "bake/sheet.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <pugixml.hpp>

namespace Bake {

namespace {

// Splits at white space. A missing attribute reads as empty text in pugixml, and so gives no
// words.
std::vector<std::string> Words(const char* text) {
    std::istringstream in(text);
    return {std::istream_iterator<std::string>(in), {}};
}

template <size_t Count>
std::array<double, Count> Numbers(pugi::xml_node sprite, const char* attribute) {
    std::istringstream in(sprite.attribute(attribute).value());
    std::array<double, Count> numbers = {};
    for (double& number : numbers) in >> number;
    std::string rest;
    // For four numbers, "0 0 10" fails while reading, and "0 0 10 10 5" leaves a rest; both are
    // refused, as are commas.
    if (in.fail() || in >> rest) {
        throw Error(
            fmt::format("\"{}\": {} needs {} numbers", sprite.attribute("id").value(), attribute, Count));
    }
    return numbers;
}

std::string Text(pugi::xml_node node) {
    std::ostringstream out;
    // Raw format adds no indentation or line breaks to the markup.
    node.print(out, "", pugi::format_raw);
    return std::move(out).str();
}

/// The ids named by `href="#id"` and `url(#id)`.
std::vector<std::string> References(const std::string& text) {
    std::vector<std::string> ids;
    for (const std::string_view opening : {"href=\"#", "url(#"}) {
        // Goes on behind each match, so `fill="url(#glow)"` yields "glow" once for each time it
        // occurs. Repeated ids stay in the list; `Definitions` skips them.
        for (size_t at = text.find(opening); at != std::string::npos; at = text.find(opening, at)) {
            at += opening.size();
            ids.push_back(text.substr(at, text.find_first_of("\")", at) - at));
        }
    }
    return ids;
}

bool IsSprite(pugi::xml_node node) {
    // Sprites are direct children of the root element. That element is the document's first child
    // because pugixml's default parsing drops declarations and comments.
    return node.parent() == node.root().first_child() && node.attribute("data-box");
}

/// A sheet together with the files that it includes.
class Sheet {
public:
    explicit Sheet(const Path& file) : _root(Load(file)) {}

    std::vector<Drawing> Drawings() const {
        std::vector<Drawing> drawings;
        // Only the sheet's own children become drawings; sprites in included files merely serve as
        // definitions.
        for (const pugi::xml_node node : _root.children()) {
            const std::string id = node.attribute("id").value();
            if (!IsSprite(node)) {
                // A named group at the top level is taken for a sprite whose box was forgotten.
                // Other elements without a box are skipped.
                if (node.name() == std::string_view("g") && !id.empty())
                    throw Error('"' + id + "\" has no data-box");
                continue;
            }
            if (id.empty() || id.find_first_of("/@ \t\n") != std::string::npos) {
                throw Error("a sprite needs an id without '/', '@' or spaces, not \"" + id + '"');
            }
            const std::vector<std::string> variants = Words(node.attribute("data-variants").value());
            // Variants replace the plain drawing: `data-variants="red blue"` on "lamp" gives
            // "lamp@red" and "lamp@blue", but no "lamp".
            if (variants.empty()) drawings.push_back(Extract(node, ""));
            for (const std::string& variant : variants) drawings.push_back(Extract(node, variant));
        }
        return drawings;
    }

private:
    pugi::xml_node Load(const Path& file) {
        // The canonical path is the key, and it is entered before the includes are followed, so a
        // file reached twice, or through a circle of includes, is loaded once.
        const auto [entry, added] = _documents.try_emplace(std::filesystem::weakly_canonical(file));
        if (!added) return entry->second.document_element();

        // Only messages about included files carry a file name.
        const std::string where = _documents.size() > 1 ? file.filename().string() + ": " : "";
        const std::string text = ReadFile(file);
        if (const pugi::xml_parse_result parsed = entry->second.load_string(text.c_str()); !parsed) {
            const auto line = 1 + std::count(text.begin(), text.begin() + parsed.offset, '\n');
            throw Error(fmt::format("{}line {}: {}", where, line, parsed.description()));
        }
        pugi::xml_node root = entry->second.document_element();
        // Includes come before the file's own ids and styles, since the rules below depend on that
        // order.
        for (const std::string& include : Words(root.attribute("data-include").value())) {
            Load(file.parent_path() / include);
        }

        // Uniqueness is checked per file; the same id in two files is settled below.
        std::set<std::string> ids;
        for (const pugi::xpath_node& found : root.select_nodes(".//*[@id]")) {
            pugi::xml_node node = found.node();
            const std::string id = node.attribute("id").value();
            if (!ids.insert(id).second) throw Error(fmt::format("{}the id \"{}\" is used twice", where, id));
            // A sprite may take the name of the included shape that it shows; other ids hide included ones.
            if (IsSprite(node)) {
                // The transform only places the sprite on the sheet. Without it, the sprite is
                // drawn round its own origin, where its box applies.
                node.remove_attribute("transform");
                // `emplace` keeps an existing entry, so inside a sprite "lamp" a reference to
                // "#lamp" finds the included shape, not the sprite itself.
                _elements.emplace(id, node);
            } else {
                _elements[id] = node;
            }
        }
        for (const pugi::xpath_node& found : root.select_nodes(".//style")) _styles.push_back(found.node());
        return root;
    }

    Drawing Extract(pugi::xml_node sprite, const std::string& variant) const {
        Drawing drawing;
        drawing.name = sprite.attribute("id").value() + (variant.empty() ? "" : '@' + variant);
        const auto box = Numbers<4>(sprite, "data-box");
        drawing.box = {box[0], box[1], box[2], box[3]};
        // The sprite's own scale comes first, then the sheet's, then 1.
        drawing.scale = sprite.attribute("data-scale").as_double(_root.attribute("data-scale").as_double(1));
        if (std::min({box[2], box[3], drawing.scale}) <= 0) {
            throw Error('"' + drawing.name + "\": its size and scale must be above 0");
        }
        const bool sliced = !sprite.attribute("data-border").empty();
        if (sliced) drawing.border = Numbers<4>(sprite, "data-border");
        // Borders 0 and 2 share the width, 1 and 3 the height; together they may fill the box but
        // not exceed it.
        if (drawing.border[0] + drawing.border[2] > box[2] ||
            drawing.border[1] + drawing.border[3] > box[3]) {
            throw Error('"' + drawing.name + "\": its borders are wider than its box");
        }
        const pugi::xml_attribute bleed = sprite.attribute("data-bleed");
        // The attribute counts when present, even if empty, unless its value is "false".
        drawing.bleeds = !bleed.empty() && bleed.value() != std::string_view("false");
        // Sliced sprites keep their whole box by default, because their borders are measured
        // against it.
        drawing.trims = sprite.attribute("data-trim").as_bool(!sliced);
        drawing.rootAttributes = RootAttributes();

        const std::string styles = Styles(drawing.name, variant);
        const std::string picture = Text(sprite);
        // References are looked up in the styles as well, as a rule may name a gradient that the
        // sprite's markup does not mention.
        drawing.body = styles + "<defs>" + Definitions(drawing.name, styles + picture) + "</defs>" + picture;
        return drawing;
    }

    /// What the sprites inherit from the sheet, such as line joins.
    std::string RootAttributes() const {
        // `Paint` writes its own view box, aspect ratio and namespaces, and an attribute given
        // twice would make the document malformed.
        static const std::set<std::string_view> kOwnOfSheet = {
            "viewBox", "width", "height", "preserveAspectRatio", "xmlns", "xmlns:xlink", "data-include"};
        std::string text;
        for (const pugi::xml_attribute attribute : _root.attributes()) {
            if (!kOwnOfSheet.contains(attribute.name())) {
                text += fmt::format(" {}=\"{}\"", attribute.name(), attribute.value());
            }
        }
        return text;
    }

    std::string Styles(const std::string& name, const std::string& variant) const {
        std::string common;
        std::string own;
        for (const pugi::xml_node style : _styles) {
            const std::vector<std::string> variants = Words(style.attribute("data-variant").value());
            if (variants.empty()) common += Text(style);
            // Without a variant this finds nothing, since `Words` does not produce empty words.
            if (std::find(variants.begin(), variants.end(), variant) != variants.end()) own += Text(style);
        }
        if (!variant.empty() && own.empty()) {
            throw Error(fmt::format(R"("{}": there is no <style data-variant="{}">)", name, variant));
        }
        // The variant's rules come last, so they win over common ones of equal specificity.
        return common + own;
    }

    /// Every element that `text` refers to, directly or through others.
    std::string Definitions(const std::string& name, const std::string& text) const {
        std::string definitions;
        std::set<std::string> taken;
        std::vector<std::string> wanted = References(text);
        while (!wanted.empty()) {
            const std::string id = wanted.back();
            wanted.pop_back();
            // Skipping ids already taken adds each element once and ends circles, such as two
            // elements that refer to each other.
            if (!taken.insert(id).second) continue;
            const auto element = _elements.find(id);
            if (element == _elements.end())
                throw Error(fmt::format(R"("{}": nothing has the id "{}")", name, id));
            const std::string definition = Text(element->second);
            for (std::string& next : References(definition)) wanted.push_back(std::move(next));
            definitions += definition;
        }
        return definitions;
    }

    // Owns the markup: the nodes kept below are mere handles into these documents. Map entries
    // stay in place when more files are added, so the handles remain valid.
    std::map<Path, pugi::xml_document> _documents;
    std::map<std::string, pugi::xml_node> _elements;
    std::vector<pugi::xml_node> _styles;
    // Has to be declared last: its initializer calls `Load`, which fills the members above.
    pugi::xml_node _root;
};

}  // namespace

std::vector<Drawing> ReadSheet(const Path& file) {
    // The temporary sheet and its documents are gone after this line; the drawings hold their
    // markup as strings of their own.
    std::vector<Drawing> drawings = Sheet(file).Drawings();
    for (Drawing& drawing : drawings) drawing.sheet = file.filename().string();
    return drawings;
}

}  // namespace Bake
