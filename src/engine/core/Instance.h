#pragma once

#include <memory>

namespace engine {

namespace detail {
template <class T>
inline T* instanceSlot = nullptr;
void RememberInstance(void (*destroy)());
}  // namespace detail

/// The one `T` of this run of the game, made on first use. Main thread only. All process-wide state lives in such
/// objects, so that a test, or a simulated restart, begins from nothing.
template <class T>
[[nodiscard]] T& Instance() {
    if (detail::instanceSlot<T> == nullptr) [[unlikely]] {
        detail::instanceSlot<T> = new T();
        detail::RememberInstance([] {
            delete detail::instanceSlot<T>;
            detail::instanceSlot<T> = nullptr;
        });
    }
    return *detail::instanceSlot<T>;
}

/// The instance if something has made it, else null. For destructors, which should not bring a service back to life.
template <class T>
[[nodiscard]] T* ExistingInstance() {
    return detail::instanceSlot<T>;
}

/// Destroys every instance, the newest first. The `Runtime` does this when it ends.
void DestroyInstances();

}  // namespace engine
