#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Handle.h"

namespace engine::ui {

class Object;
struct Item;

/// Keeps objects for reuse, by the URL of their item. They come back as they were left.
class Pool {
public:
    /// A waiting object of the item, or else a new one; it has no parent.
    [[nodiscard]] Object* Get(std::string_view url);
    /// Does not detach the object. One that is waiting already, here or in another pool, is not held twice.
    void Return(Object* object);
    /// How many objects wait.
    [[nodiscard]] int Count() const;
    /// Disposes the waiting objects.
    void Clear();

private:
    /// By item; objects that are no item's wait under null.
    std::unordered_map<const Item*, std::vector<Handle<Object>>> waiting_;
};

}  // namespace engine::ui
