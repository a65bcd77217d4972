#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"

namespace engine::ui {

class Object;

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
    std::map<std::string, std::vector<Handle<Object>>, std::less<>> waiting_;
};

}  // namespace engine::ui
