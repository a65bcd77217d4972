#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/ui/Component.h"

namespace engine::ui {

/// Loads UI packages and makes objects of their items. An item's URL is "ui://Package/name" or, when it has an id,
/// also "ui://" followed by the package's id and its own.
struct Package {
    /// Gives the bytes of the file `name` + `extension`, or nothing. Every name begins with its package's and "_".
    using FileReader = std::function<std::optional<std::string>(const std::string& name, const std::string& extension)>;
    using Factory = Component* (*)();

    /// Loads the package, and through the same reader those it refers to; loaded ones are skipped. The reader is kept,
    /// since pictures are read when first drawn. Throws `Error`, naming file and element, for a malformed package.
    static void Add(const std::string& name, const FileReader& reader);
    /// Reads from "Assets/AssetBundles/UIExport/" of the asset package.
    static void Add(const std::string& name);
    /// Forgets the package; objects already made from it live on.
    static void Remove(std::string_view name);
    [[nodiscard]] static bool IsLoaded(std::string_view name);

    /// "ui://Package/name", whether or not there is such an item.
    [[nodiscard]] static std::string Url(std::string_view package, std::string_view item);
    [[nodiscard]] static bool HasItem(std::string_view url);
    /// The names of the package's components, in its order.
    [[nodiscard]] static std::vector<std::string> ComponentNames(std::string_view package);

    /// Throws `Error` when there is no such item.
    static Object* CreateObject(std::string_view package, std::string_view item);
    static Object* CreateObjectFromUrl(std::string_view url);
    /// Makes the object and calls back at the stage's next update, never inside this call. A failure is reported,
    /// and the callback gets null.
    static void CreateObjectAsync(std::string_view package, std::string_view item, Callback<Object*> created);

    /// From now on every object of the item, however it is made, is of this class. The package need not be loaded yet.
    static void RegisterClass(const std::string& url, Factory factory);
    template <class T>
    static void RegisterClass(const std::string& url) {
        RegisterClass(url, []() -> Component* { return Make<T>(); });
    }
};

}  // namespace engine::ui
