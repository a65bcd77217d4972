#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Handle.h"

namespace engine::ui {

class Object;
struct Item;

/// Keeps objects for reuse, by the URL of their item. They come back as they were left.
///
/// Objects of one item may wait on shelves, numbered from 0: one returned to a shelf goes out first to those who ask
/// for that shelf, so that a caller who sorts them by the state they were left in (a page, say) gets one that needs
/// little changing. When that shelf is empty, any other waiting object of the item comes out before a new one is made.
class Pool {
public:
    /// A waiting object of the item, or else a new one; it has no parent.
    [[nodiscard]] Object* Get(std::string_view url, int shelf = 0);
    /// Does not detach the object. One that is waiting already, here or in another pool, is not held twice.
    void Return(Object* object, int shelf = 0);
    /// How many objects wait.
    [[nodiscard]] int Count() const;
    /// Disposes the waiting objects.
    void Clear();

private:
    using Shelf = std::vector<Handle<Object>>;

    /// A living object from the back of the shelf, or null.
    static Object* Take(Shelf& shelf);
    std::vector<Shelf>& ShelvesOf(const Item* item, int shelf);

    /// By item, and in that by shelf; objects that are no item's wait under null.
    std::unordered_map<const Item*, std::vector<Shelf>> waiting_;
};

}  // namespace engine::ui
