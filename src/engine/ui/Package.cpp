/*
 * Gives the game one entry point to UI packages, holding no state of its own. Loading, lookup and
 * class registration go to the shared Library, and an item found there is handed to Builder to
 * become an object. The asynchronous path goes through the Stage's deferred calls and ends in the
 * same CreateObjectFromUrl().
 */
#include "engine/ui/Package.h"

#include <fmt/format.h>

#include "engine/assets/AssetPackage.h"
#include "engine/core/Instance.h"
#include "engine/core/Log.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Library.h"
#include "engine/ui/Stage.h"

namespace engine::ui {

void Package::Add(const std::string& name, const FileReader& reader) {
    Instance<Library>().Load(name, reader);
}

void Package::Add(const std::string& name) {
    Add(name, [](const std::string& file, const std::string& extension) {
        // The folder comes from the file's own name, not the package asked for, because referred
        // packages are read through this reader too: "Shop_icons" is sought in "Shop/". A name
        // without "_" is its own folder.
        const std::string package = file.substr(0, file.find('_'));
        return Instance<AssetPackage>().Read(
            fmt::format("Assets/AssetBundles/UIExport/{}/{}{}", package, file, extension));
    });
}

void Package::Remove(std::string_view name) {
    Instance<Library>().Unload(name);
}

bool Package::IsLoaded(std::string_view name) {
    return Instance<Library>().IsLoaded(name);
}

std::string Package::Url(std::string_view package, std::string_view item) {
    return ItemUrl(package, item);
}

bool Package::HasItem(std::string_view url) {
    return Instance<Library>().Find(url) != nullptr;
}

std::vector<std::string> Package::ComponentNames(std::string_view package) {
    std::vector<std::string> names;
    for (const Item* item : Instance<Library>().ItemsOf(package)) {
        if (item->kind == Item::Kind::Component) names.emplace_back(item->element.Get("name"));
    }
    return names;
}

Object* Package::CreateObject(std::string_view package, std::string_view item) {
    return CreateObjectFromUrl(Url(package, item));
}

Object* Package::CreateObjectFromUrl(std::string_view url) {
    return &Builder::Create(Instance<Library>().Get(url));
}

void Package::CreateObjectAsync(std::string_view package, std::string_view item, Callback<Object*> created) {
    // The URL is built now, as an owned string, since the caller's views may be gone when the call
    // runs.
    Instance<Stage>().Defer([url = Url(package, item), created = std::move(created)] {
        if (!created) return;
        Object* object = nullptr;
        // Only the making is guarded, so after an error `object` is still null and the callback
        // runs all the same.
        Guarded([&] { object = CreateObjectFromUrl(url); });
        created(object);
    });
}

void Package::RegisterClass(const std::string& url, Factory factory) {
    Instance<Library>().RegisterClass(url, factory);
}

}  // namespace engine::ui
