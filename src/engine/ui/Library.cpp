/*
 * Loads UI packages through a reader that the caller gives, and finds their items by URL. `Load`
 * parses the layout, registers the pictures, loads the packages that the layout refers to, and
 * only then adds the elements, so that clips find their frames. Items live in `store_`, while
 * `urls_` and `packages_` only point at them. Textures are read later, when asked for or decoded
 * ahead.
 */
#include "engine/ui/Library.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/Error.h"
#include "engine/core/Instance.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Value.h"

namespace engine::ui {
namespace {

/// In design units: a quarter of the screen and more. Decoding one such picture takes tens of milliseconds.
constexpr float kLargePicture = 720.0F * 1280 / 4;

Element ReadLayout(const std::string& package, const Package::FileReader& reader) {
    const std::optional<std::string> xml = reader(package + "_layout", ".xml");
    if (!xml) throw Error("there is no UI package \"{}\"", package);
    try {
        return ParseMarkup(*xml, package + "_layout.xml", package);
    } catch (const MarkupError& error) {
        throw Error(error.what());
    }
}

}  // namespace

void Library::Load(const std::string& package, const Package::FileReader& reader) {
    if (IsLoaded(package)) return;
    // Comes before the package is entered, so a missing or broken layout leaves nothing behind.
    const Element root = ReadLayout(package, reader);
    // Marks the package as loaded before its references are followed; two packages that refer to
    // each other would otherwise load each other without end.
    packages_[package];
    try {
        AddPictures(package, reader);
        LoadReferenced(root, reader);
        for (const Element& element : root.children)
            Blame(element, [&] { AddElement(package, root.Get("id"), element); });
    } catch (...) {
        // Takes back what was registered so far, so that the package can be loaded again. Packages
        // loaded for its references stay.
        Unload(package);
        throw;
    }
}

void Library::Unload(std::string_view package) {
    // Only the ways to the items go. The items stay in `store_`, so objects that still point at
    // them remain valid.
    for (const Item* item : ItemsOf(package)) {
        urls_.erase(item->url);
        urls_.erase(item->nameUrl);
    }
    packages_.erase(std::string(package));
}

std::vector<const Item*> Library::ItemsOf(std::string_view package) const {
    const auto found = packages_.find(package);
    return found == packages_.end() ? std::vector<const Item*>() : found->second;
}

const Item* Library::Find(std::string_view url) const {
    const auto found = urls_.find(url);
    return found == urls_.end() ? nullptr : found->second;
}

const Item& Library::Get(std::string_view url) const {
    const Item* item = Find(url);
    if (item == nullptr) throw Error("no loaded package has the item {}", url);
    return *item;
}

Package::Factory Library::ClassOf(const Item& item) const {
    auto found = classes_.find(item.url);
    // A class registered under the fixed URL wins over one under the name.
    if (found == classes_.end()) found = classes_.find(item.nameUrl);
    return found == classes_.end() ? nullptr : found->second;
}

Item& Library::AddItem(const std::string& package, std::string_view name, std::string url) {
    // A deque does not move its elements when it grows at the end, so pointers to earlier items
    // hold.
    Item& item = store_.emplace_back();
    item.name = fmt::format("{}.{}", package, name);
    item.nameUrl = ItemUrl(package, name);
    item.url = url.empty() ? item.nameUrl : std::move(url);
    // Must come before the item is entered anywhere: `Unload` after a failure would otherwise
    // erase the URLs of the item that had them first.
    if (urls_.contains(item.url) || urls_.contains(item.nameUrl)) throw Error("has the name or id of another item");
    urls_[item.url] = urls_[item.nameUrl] = &item;
    packages_[package].push_back(&item);
    return item;
}

void Library::AddPictures(const std::string& package, const Package::FileReader& reader) {
    const std::optional<std::string> index = reader(package + "_images", ".json");
    // A package without pictures needs no index.
    if (!index) return;
    const JsonDocument pictures(*index);
    for (const JsonNode& picture : pictures.Root().Items()) {
        const std::string name = picture["name"].AsString();
        Item& item = AddItem(package, name, {});
        item.size = {picture["width"].AsFloat(), picture["height"].AsFloat()};
        if (picture["slice"].Exists()) {
            const std::vector<JsonNode> slice = picture["slice"].Items();
            item.slice =
                Insets{slice.at(0).AsFloat(), slice.at(1).AsFloat(), slice.at(2).AsFloat(), slice.at(3).AsFloat()};
        }
        // Runs long after `Load` has returned, so it holds its own copies of the reader and the
        // file name.
        item.readPicture = [reader, file = fmt::format("{}_{}", package, name)] {
            std::optional<std::string> bytes = reader(file, ".png");
            if (!bytes) throw Error("the picture {}.png is missing", file);
            return std::move(*bytes);
        };
        // The limit is an area of 230400, so 480 x 480 just counts as large.
        if (item.size.x * item.size.y >= kLargePicture) largePictures_.push_back(&item);
    }
}

void Library::DecodeLargePicturesAhead() {
    // Empties the list first, so each picture is tried once. Comparing pointers also passes over a
    // picture whose package was unloaded and loaded again, as the URL then leads to a new item.
    for (const Item* picture : std::exchange(largePictures_, {})) {
        // A package unloaded meanwhile is not to be read any more.
        if (Find(picture->nameUrl) == picture) Guarded([&] { picture->GetTexture().DecodeAhead(); });
    }
}

void Library::AddElement(const std::string& package, std::string_view packageId, const Element& element) {
    if (element.Get("name").empty()) throw Error("needs a name");
    // Colours and styles go to the theme and make no item, so `Unload` does not touch them.
    if (element.tag == "color") {
        Instance<Theme>().DefineColor(element.Get("name"), Value(element.Get("value")).ToColor());
    } else if (element.tag == "style") {
        Instance<Theme>().DefineStyle(element);
    } else if (element.tag == "clip" || element.IsComponent()) {
        // With an id the item gets a second, fixed URL made of the scheme, the package's id and
        // its own; without one, the name serves for both.
        const std::string* id = element.Find("id");
        Item& item = AddItem(package, element.Get("name"),
                             id == nullptr ? "" : fmt::format("{}{}{}", kUrlScheme, packageId, *id));
        item.kind = element.IsComponent() ? Item::Kind::Component : Item::Kind::Clip;
        item.element = element;
        if (item.kind == Item::Kind::Clip) AddFrames(item);
    } else {
        throw Error("is not an item of a package");
    }
}

void Library::AddFrames(Item& clip) const {
    const int count = Value(clip.element.Get("count")).Int();
    clip.framesPerSecond = Value(clip.element.Get("fps")).Float();
    if (count <= 0 || clip.framesPerSecond <= 0) throw Error("needs a count and an fps above 0");
    for (int frame = 0; frame < count; ++frame) {
        // Frames are numbered from 0: a prefix ending in "run" with a count of 3 asks for run0,
        // run1 and run2. `Get` throws when one is not loaded.
        clip.frames.push_back(&Get(fmt::format("{}{}", clip.element.Get("frames"), frame)));
    }
    clip.size = clip.frames.front()->size;
}

// Walks the whole tree and loads each package named by a tag, by "uses" or by a reference
// attribute.
void Library::LoadReferenced(const Element& element, const Package::FileReader& reader) {
    const auto load = [&](std::string_view url) {
        const std::size_t slash = url.find('/', kUrlScheme.size());
        if (slash == std::string_view::npos) return;
        Blame(element, [&] { Load(std::string(url.substr(kUrlScheme.size(), slash - kUrlScheme.size())), reader); });
    };
    if (element.IsInstance()) load(element.tag);
    for (const auto& [name, value] : element.attributes) {
        if (name == "uses") load(ItemUrl(value, ""));
        if (!IsReferenceAttribute(name)) continue;
        // An attribute can hold one URL for each page of a controller, and each may lead to
        // another package.
        for (const std::string_view url : Split(value, '|')) load(url);
    }
    for (const Element& child : element.children) LoadReferenced(child, reader);
}

}  // namespace engine::ui
