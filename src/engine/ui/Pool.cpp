#include "engine/ui/Pool.h"

#include <utility>

#include "engine/core/Instance.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Library.h"

namespace engine::ui {

Object* Pool::Get(std::string_view url) {
    const Item& item = Instance<Library>().Get(url);
    std::vector<Handle<Object>>& objects = waiting_[&item];
    while (!objects.empty()) {
        Object* object = objects.back().Get();
        objects.pop_back();
        if (object == nullptr) continue;
        object->pooled_ = false;
        object->RemoveFromParent();
        return object;
    }
    return &Builder::Create(item);
}

void Pool::Return(Object* object) {
    if (object == nullptr || std::exchange(object->pooled_, true)) return;
    waiting_[object->item_].emplace_back(object);
}

int Pool::Count() const {
    std::size_t count = 0;
    for (const auto& [item, objects] : waiting_) count += objects.size();
    return static_cast<int>(count);
}

void Pool::Clear() {
    for (const auto& [item, objects] : std::exchange(waiting_, {})) {
        for (const Handle<Object>& object : objects) {
            if (object) object->Dispose();
        }
    }
}

}  // namespace engine::ui
