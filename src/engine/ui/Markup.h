#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The class generator is built from this file too, so it includes nothing else of the engine.

namespace engine::ui {

struct Attribute {
    std::string name;
    std::string value;
};

/// One XML element of a package. References to items are already URLs, "ui://Package/name".
struct Element {
    std::string tag;    ///< A built-in element such as "image", or the URL of the item that this is an instance of.
    std::string where;  ///< "Common/Alert.xml:12", for errors.
    std::vector<Attribute> attributes;
    std::vector<Element> children;

    /// Null when the element has no such attribute.
    [[nodiscard]] const std::string* Find(std::string_view name) const;
    /// Empty when the element has no such attribute.
    [[nodiscard]] std::string_view Get(std::string_view name) const;
    [[nodiscard]] bool IsInstance() const;
    /// True for the elements that define an item with children: component, label, button and so on.
    [[nodiscard]] bool IsComponent() const;
    /// The file, the line and the element, followed by `problem`.
    [[nodiscard]] std::string Describe(std::string_view problem) const;
};

class MarkupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr std::string_view kUrlScheme = "ui://";

/// Reads a `<package>` document. Throws MarkupError, naming `file` and the line.
[[nodiscard]] Element ParseMarkup(std::string_view xml, std::string_view file, std::string_view package);

/// Writes a document that ParseMarkup reads back with the same `where` on every element.
[[nodiscard]] std::string WriteMarkup(const Element& root);

/// "ui://Package/name".
[[nodiscard]] std::string ItemUrl(std::string_view package, std::string_view name);

/// The URL meant by "Other.name", "name" or a URL, when written in `package`. Empty stays empty.
[[nodiscard]] std::string ResolveReference(std::string_view reference, std::string_view package);

/// True for attributes whose value refers to items, such as "src" or "c_State.icon".
[[nodiscard]] bool IsReferenceAttribute(std::string_view name);

/// The pieces of `text` between separators, empty ones too.
[[nodiscard]] std::vector<std::string_view> Split(std::string_view text, char separator);

}  // namespace engine::ui
