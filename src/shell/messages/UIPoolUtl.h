#pragma once

#include "engine/ui/Object.h"
#include "engine/ui/Pool.h"
#include "engine/ui/Transition.h"
#include "frame/MonoSingleton.h"

namespace shell {

/// The one pool of reusable UI objects, by item URL. It never shrinks.
class UIPoolUtl : public frame::MonoSingleton<UIPoolUtl> {
public:
    /// A waiting object or a new one, without a parent; null when the item is not a `T`. One that went back to `shelf`
    /// comes first (see `engine::ui::Pool`).
    template <class T>
    [[nodiscard]] T* GetObject(std::string_view uiUrl = T::URL, int shelf = 0) {
        return pool.Get(uiUrl, shelf)->template As<T>();
    }
    /// Does not detach it. Returning it twice is harmless.
    void ReturnObject(engine::ui::Object* gObject) { pool.Return(gObject); }
    /// Plays a transition of a pooled object, and at its end detaches and returns the object, to `shelf`.
    void ReturnAfter(engine::ui::Transition& transition, float delay = 0, int shelf = 0);

private:
    engine::ui::Pool pool;
};

}  // namespace shell
