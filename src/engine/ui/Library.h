#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ui/Controller.h"
#include "engine/ui/Item.h"
#include "engine/ui/Package.h"

namespace engine::ui {

/// The state behind `Package`: every loaded item by URL, and the classes registered for them.
class Library {
public:
    void Load(const std::string& package, const Package::FileReader& reader);
    void Unload(std::string_view package);
    [[nodiscard]] bool IsLoaded(std::string_view package) const { return packages_.contains(package); }
    [[nodiscard]] std::vector<const Item*> ItemsOf(std::string_view package) const;

    /// Null for an unknown URL.
    [[nodiscard]] const Item* Find(std::string_view url) const;
    /// Throws `Error` for an unknown URL.
    [[nodiscard]] const Item& Get(std::string_view url) const;

    /// Starts decoding the large pictures of the packages loaded since the last call, beside the main thread, so that
    /// the screen that first shows one does not wait for it. Only a run that draws calls it.
    void DecodeLargePicturesAhead();

    /// What every copy of an item shares and never changes, read from its XML when the first copy is built and kept as
    /// long as the XML, by the element or attribute that it comes from.
    struct Shares {
        struct Controller {
            PageNames pageNames;
            std::size_t followers = 0;  ///< The most that a copy has had once built.
        };
        std::unordered_map<const Element*, Controller> controllers;
        std::unordered_map<const Attribute*, PageValues> pageValues;
    };
    [[nodiscard]] Shares& SharesOfItems() { return shares_; }

    void RegisterClass(const std::string& url, Package::Factory factory) { classes_[url] = factory; }
    /// Null when the item has no class of its own.
    [[nodiscard]] Package::Factory ClassOf(const Item& item) const;

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;
    /// Looked up by a string view without making a string.
    struct UrlHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view url) const { return std::hash<std::string_view>()(url); }
    };

    Item& AddItem(const std::string& package, std::string_view name, std::string url);
    void AddPictures(const std::string& package, const Package::FileReader& reader);
    void AddElement(const std::string& package, std::string_view packageId, const Element& element);
    void AddFrames(Item& clip) const;
    void LoadReferenced(const Element& element, const Package::FileReader& reader);

    std::deque<Item> store_;
    ByName<std::vector<const Item*>> packages_;
    /// Asked for every object that a pool hands out: a hash, not a walk of string comparisons.
    std::unordered_map<std::string, const Item*, UrlHash, std::equal_to<>> urls_;
    ByName<Package::Factory> classes_;
    std::vector<const Item*> largePictures_;  ///< Not yet decoded ahead.
    Shares shares_;
};

}  // namespace engine::ui
