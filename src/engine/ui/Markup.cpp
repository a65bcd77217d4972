/*
 * Turns the XML of a package into a tree of elements and back. `ParseMarkup` loads the text with
 * pugixml, and a `Reader` then walks the nodes, noting file and line and turning references into
 * URLs as it goes. `WriteMarkup` stores what plain XML would lose in two extra attributes, which
 * the reader takes out again. References are already URLs by then, so a second reading leaves them
 * as they are.
 */
#include "engine/ui/Markup.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <pugixml.hpp>
#include <sstream>

namespace engine::ui {
namespace {

// A baked package joins several files; these attributes carry what the plain XML form would lose.
constexpr const char* kWhere = "baked-from";
// A URL cannot be an XML element name, so an instance is written as an element called "instance"
// with its URL in this attribute.
constexpr const char* kInstanceOf = "baked-item";

class Reader {
public:
    // Notes the offset of every line break once, so that `Where` can find a line by binary search.
    // The reader keeps only views of `file` and `package`, whose text must outlive it.
    Reader(std::string_view xml, std::string_view file, std::string_view package) : file_(file), package_(package) {
        for (std::size_t i = 0; i < xml.size(); ++i) {
            if (xml[i] == '\n') lineEnds_.push_back(static_cast<std::ptrdiff_t>(i));
        }
    }

    [[nodiscard]] std::string Where(std::ptrdiff_t offset) const {
        return fmt::format("{}:{}", file_, std::ranges::lower_bound(lineEnds_, offset) - lineEnds_.begin() + 1);
    }

    [[nodiscard]] Element Read(const pugi::xml_node& node) const {
        Element element{node.name(), Where(node.offset_debug()), {}, {}};
        if (std::isupper(static_cast<unsigned char>(element.tag.front())) != 0) {
            element.tag = ResolveReference(element.tag, package_);
        }
        for (const pugi::xml_attribute& attribute : node.attributes())
            Add(element, attribute.name(), attribute.value());
        // By default pugixml drops comments and text that is only white space, so a child that is
        // no element here is real text.
        for (const pugi::xml_node& child : node.children()) {
            if (child.type() != pugi::node_element) throw MarkupError(element.Describe("holds stray text"));
            element.children.push_back(Read(child));
        }
        return element;
    }

private:
    void Add(Element& element, std::string_view name, std::string_view value) const {
        if (name == kWhere) {
            element.where = value;
        } else if (name == kInstanceOf) {
            element.tag = value;
        } else if (element.Find(name) != nullptr) {
            // `Find` returns the first match, so a second value would otherwise be ignored in
            // silence.
            throw MarkupError(element.Describe(fmt::format("has '{}' twice", name)));
        } else {
            element.attributes.push_back(
                {std::string(name), IsReferenceAttribute(name) ? ResolveEach(value) : std::string(value)});
        }
    }

    [[nodiscard]] std::string ResolveEach(std::string_view pages) const {
        std::vector<std::string> urls;
        for (const std::string_view reference : Split(pages, '|'))
            urls.push_back(ResolveReference(reference, package_));
        return fmt::format("{}", fmt::join(urls, "|"));
    }

    std::string_view file_;
    std::string_view package_;
    std::vector<std::ptrdiff_t> lineEnds_;
};

// Writes the element, then its children in order. The two extra attributes never reach
// `Element::attributes` on reading, so they do not pile up over repeated round trips.
void Write(const Element& element, pugi::xml_node parent) {
    pugi::xml_node node = parent.append_child(element.IsInstance() ? "instance" : element.tag.c_str());
    if (element.IsInstance()) node.append_attribute(kInstanceOf) = element.tag.c_str();
    for (const auto& [name, value] : element.attributes) node.append_attribute(name.c_str()) = value.c_str();
    node.append_attribute(kWhere) = element.where.c_str();
    for (const Element& child : element.children) Write(child, node);
}

}  // namespace

// The pointer leads into `attributes` and ends with the next change to that vector.
const std::string* Element::Find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found == attributes.end() ? nullptr : &found->value;
}

std::string_view Element::Get(std::string_view name) const {
    const std::string* value = Find(name);
    return value == nullptr ? std::string_view() : *value;
}

bool Element::IsInstance() const {
    return tag.starts_with(kUrlScheme);
}

bool Element::IsComponent() const {
    constexpr std::array<std::string_view, 6> kTags{"component", "label", "button", "progress", "slider", "combo"};
    return std::ranges::find(kTags, tag) != kTags.end();
}

// Gives, for example: Common/Alert.xml:12: <button name="ok"> holds stray text.
std::string Element::Describe(std::string_view problem) const {
    const std::string* name = Find("name");
    return fmt::format("{}: <{}{}> {}", where, tag, name == nullptr ? "" : fmt::format(" name=\"{}\"", *name), problem);
}

Element ParseMarkup(std::string_view xml, std::string_view file, std::string_view package) {
    const Reader reader(xml, file, package);
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size()); !result) {
        throw MarkupError(fmt::format("{}: {}", reader.Where(result.offset), result.description()));
    }
    Element root = reader.Read(document.document_element());
    // The whole tree has been read by now, so a mistake deeper down is reported before a wrong
    // root.
    if (root.tag != "package") throw MarkupError(root.Describe("should be <package>"));
    return root;
}

std::string WriteMarkup(const Element& root) {
    pugi::xml_document document;
    Write(root, document);
    std::ostringstream text;
    document.save(text, " ");
    return text.str();
}

std::string ItemUrl(std::string_view package, std::string_view name) {
    return fmt::format("{}{}/{}", kUrlScheme, package, name);
}

// URLs are let through before the search for a dot, since they may hold one. The first dot
// divides: "Common.icons.ok" is the item "icons.ok" of Common.
std::string ResolveReference(std::string_view reference, std::string_view package) {
    if (reference.empty() || reference.starts_with(kUrlScheme)) return std::string(reference);
    const std::size_t dot = reference.find('.');
    if (dot == std::string_view::npos) return ItemUrl(package, reference);
    return ItemUrl(reference.substr(0, dot), reference.substr(dot + 1));
}

// Looks only at what follows the last dot. Without a dot `rfind` gives `npos`, and adding 1 wraps
// to 0, so the whole name is compared.
bool IsReferenceAttribute(std::string_view name) {
    constexpr std::array<std::string_view, 6> kNames{"src", "icon", "item", "popup", "extends", "frames"};
    return std::ranges::find(kNames, name.substr(name.rfind('.') + 1)) != kNames.end();
}

// Returns at least one piece, even for empty text: "a||b" gives "a", "" and "b". The pieces are
// views into `text` and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

}  // namespace engine::ui
