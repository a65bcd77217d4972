/*
 * Keeps shared SVG definitions as text, by id, and builds self-contained pictures from them. Add
 * has to run first for everything a picture refers to. Compose stacks a recipe's layers into a
 * document and passes it to Complete, which hand-drawn files enter directly: it fills in the
 * variables, reads the size and appends the definitions the picture needs. Definitions are stored
 * with their variables open, so each picture can fill them with its own values.
 */
#include "bake/pictures/LayerLibrary.h"

#include <array>

#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "engine/core/Error.h"

namespace bake {
namespace {

/// A layer that refers to this id is handed all the layers under it, to clip, move or repeat.
constexpr std::string_view kBelow = "\"#below\"";

pugi::xml_document Parse(std::string_view svg) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(svg.data(), svg.size());
    if (!result) throw engine::Error("{} at byte {}", result.description(), result.offset);
    return document;
}

// Printing also normalizes: attributes come out in double quotes with no space around the equals
// sign, which the text searches for ids and references rely on.
std::string Print(const pugi::xml_node& node) {
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return text.str();
}

/// The ids that follow `opening` anywhere in `svg`.
std::set<std::string> IdsAfter(std::string_view opening, const std::string& svg) {
    std::set<std::string> ids;
    for (size_t at = svg.find(opening); at != std::string::npos; at = svg.find(opening, at)) {
        at += opening.size();
        ids.insert(svg.substr(at, svg.find_first_of("\")", at) - at));
    }
    return ids;
}

std::optional<std::array<int, 4>> ReadSlice(std::string text, const Picture& picture) {
    if (text.empty() || text == "none") return std::nullopt;
    std::ranges::replace(text, ',', ' ');
    std::istringstream numbers(text);
    std::array<int, 4> insets{};
    for (int& inset : insets) numbers >> inset;
    // A missing number leaves the stream failed. Insets of 10 and 10 in a width of 20 are refused
    // too, as no middle remains.
    if (!numbers || insets[0] + insets[2] >= picture.Width || insets[1] + insets[3] >= picture.Height) {
        throw engine::Error("the slice \"{}\" is not four insets that leave a middle", text);
    }
    return insets;
}

}  // namespace

void LayerLibrary::Add(std::string_view svg) {
    const pugi::xml_document document = Parse(svg);
    const pugi::xml_node root = document.document_element();
    style_ += root.child_value("style");
    for (const pugi::xml_node& definition : root.child("defs").children()) {
        const std::string id = definition.attribute("id").value();
        if (!definitions_.emplace(id, Print(definition)).second) throw engine::Error("#{} is defined twice", id);
    }
}

Picture LayerLibrary::Compose(const Recipe& recipe) const {
    std::string groups;
    std::string stack;
    for (size_t index = 0; index < recipe.Layers.size(); ++index) {
        std::string layer = Find(recipe.Layers[index]);
        if (layer.find(kBelow) == std::string::npos) {
            stack += fmt::format(R"(<use href="#{}"/>)", recipe.Layers[index]);
            continue;
        }
        // Everything stacked so far moves into a group, and the layer, written out in full,
        // replaces the stack and refers to that group. For layers a, b and c, where c refers to
        // what is below, a and b go into below-2 and the stack is c alone. The index keeps the
        // groups apart when several layers do this.
        groups += fmt::format(R"(<g id="below-{}">{}</g>)", index, stack);
        for (size_t at = layer.find(kBelow); at != std::string::npos; at = layer.find(kBelow, at)) {
            layer.replace(at, kBelow.size(), fmt::format("\"#below-{}\"", index));
        }
        stack = layer;
    }
    // The inner svg moves the origin to the centre, so layers are drawn around 0,0 and zoom about
    // it. The $ names are filled in by Complete.
    return Complete(
        fmt::format(
            R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="$width" height="$height" data-slice="$slice")svg"
            R"svg( data-density="$density"><defs>{}</defs><svg x="50%" y="50%" overflow="visible">)svg"
            R"svg(<g class="ink" transform="scale($zoom)">{}</g></svg></svg>)svg",
            groups, stack),
        recipe);
}

Picture LayerLibrary::Complete(std::string_view svg, const Recipe& recipe) const {
    // The first parse drops comments, so a variable mentioned in one is not looked up. The second
    // is needed to read attributes whose values came from variables.
    const pugi::xml_document document = Parse(recipe.Values.Substitute(Print(Parse(svg))));
    pugi::xml_node root = document.document_element();

    Picture picture;
    picture.Name = recipe.Name;
    picture.Width = root.attribute("width").as_int();
    picture.Height = root.attribute("height").as_int();
    picture.Density = root.attribute("data-density").as_double(picture.Density);
    if (picture.Width <= 0 || picture.Height <= 0 || picture.Density <= 0)
        throw engine::Error("the picture has no size");
    picture.Slice = ReadSlice(root.attribute("data-slice").value(), picture);

    // Without a viewBox, a higher density would enlarge the canvas and not the drawing on it.
    if (!root.attribute("viewBox"))
        root.append_attribute("viewBox") = fmt::format("0 0 {} {}", picture.Width, picture.Height).c_str();
    picture.Svg = Print(root);
    picture.Svg.insert(picture.Svg.rfind("</"), DefinitionsFor(picture.Svg, recipe.Values));
    return picture;
}

const std::string& LayerLibrary::Find(const std::string& id) const {
    const auto found = definitions_.find(id);
    if (found == definitions_.end()) throw engine::Error("nothing defines #{}", id);
    return found->second;
}

std::string LayerLibrary::DefinitionsFor(const std::string& svg, const Variables& values) const {
    std::string definitions;
    std::set<std::string> known;
    // Each round adds what the last round's additions refer to.
    for (std::string added = svg; !added.empty(); definitions += added) {
        known.merge(IdsAfter(" id=\"", added));
        std::set<std::string> wanted = IdsAfter("href=\"#", added);
        wanted.merge(IdsAfter("url(#", added));
        added.clear();
        for (const std::string& id : wanted) {
            if (!known.contains(id)) added += values.Substitute(Find(id));
        }
    }
    return fmt::format("<style>{}</style><defs>{}</defs>", values.Substitute(style_), definitions);
}

}  // namespace bake
