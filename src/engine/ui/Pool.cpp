/*
 * Lends out objects by item and takes them back. Get() tries the wanted shelf, then the item's
 * other shelves, and asks Builder only when all are empty. The pooled_ flag on the object itself
 * is set by Return() and cleared by Get(), which is what stops a second return.
 */
#include "engine/ui/Pool.h"

#include <utility>

#include "engine/core/Error.h"
#include "engine/core/Instance.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Library.h"

namespace engine::ui {

Object* Pool::Get(std::string_view url, int shelf) {
    const Item& item = Instance<Library>().Get(url);
    std::vector<Shelf>& shelves = ShelvesOf(&item, shelf);
    Object* object = Take(shelves[static_cast<std::size_t>(shelf)]);
    for (auto other = shelves.begin(); object == nullptr && other != shelves.end(); ++other) object = Take(*other);
    if (object == nullptr) return &Builder::Create(item);
    object->pooled_ = false;
    // Return() leaves the object attached, so it is detached only here.
    object->RemoveFromParent();
    return object;
}

void Pool::Return(Object* object, int shelf) {
    if (object == nullptr || object->pooled_) return;
    std::vector<Shelf>& shelves = ShelvesOf(object->item_, shelf);
    object->pooled_ = true;
    shelves[static_cast<std::size_t>(shelf)].emplace_back(object);
}

Object* Pool::Take(Shelf& shelf) {
    // Objects destroyed while waiting leave null handles, which are dropped on the way to a living
    // one.
    while (!shelf.empty()) {
        Object* object = shelf.back().Get();
        shelf.pop_back();
        if (object != nullptr) return object;
    }
    return nullptr;
}

std::vector<Pool::Shelf>& Pool::ShelvesOf(const Item* item, int shelf) {
    if (shelf < 0) throw Error("A pool has no shelf {}", shelf);
    std::vector<Shelf>& shelves = waiting_[item];
    // Asking for shelf 3 makes shelves 0 to 3, so callers can index the result directly.
    if (shelves.size() <= static_cast<std::size_t>(shelf)) shelves.resize(static_cast<std::size_t>(shelf) + 1);
    return shelves;
}

int Pool::Count() const {
    std::size_t count = 0;
    for (const auto& [item, shelves] : waiting_) {
        for (const Shelf& objects : shelves) count += objects.size();
    }
    return static_cast<int>(count);
}

void Pool::Clear() {
    // The map is emptied first, so a Dispose() that leads back into this pool does not change what
    // is being walked.
    for (const auto& [item, shelves] : std::exchange(waiting_, {})) {
        for (const Shelf& objects : shelves) {
            for (const Handle<Object>& object : objects) {
                if (object) object->Dispose();
            }
        }
    }
}

}  // namespace engine::ui
