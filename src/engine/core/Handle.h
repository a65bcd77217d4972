#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

#include "engine/core/Error.h"

namespace engine {

/// Tells whether a `Trackable` still lives. A default one belongs to nothing and never ends.
class Lifetime {
public:
    Lifetime() = default;
    [[nodiscard]] bool IsOver() const { return alive_ && !*alive_; }
    /// Asks the memory for what `IsOver` reads, for a loop over thousands that would otherwise wait for each.
    void Prefetch() const { __builtin_prefetch(alive_.get()); }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Trackable;
    std::shared_ptr<bool> alive_;
};

/// Base of whatever handles, callbacks and step sequences may outlive.
class Trackable {
public:
    Trackable() { lifetime_.alive_ = std::make_shared<bool>(true); }
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() { EndLifetime(); }

    [[nodiscard]] const Lifetime& GetLifetime() const { return lifetime_; }

protected:
    /// Counts as gone from now on, though the memory may stay a while for the calls that are under way.
    void EndLifetime() { *lifetime_.alive_ = false; }

private:
    Lifetime lifetime_;
};

/// A pointer to a `Trackable` that turns null when its object is gone. Going through a null one throws.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : object_(object) {
        if (object != nullptr) lifetime_ = object->GetLifetime();
    }
    template <std::derived_from<T> U>
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    [[nodiscard]] T* Get() const { return lifetime_.IsOver() ? nullptr : object_; }
    /// Asks the memory for what `Get` reads and for the object's first 64 bytes, without waiting.
    void Prefetch() const {
        lifetime_.Prefetch();
        const auto* bytes = reinterpret_cast<const char*>(object_);
        __builtin_prefetch(bytes);
        __builtin_prefetch(bytes + 63);
    }
    /// Asks the memory for what `Get` reads alone, for an object that may have gone.
    void PrefetchLifetime() const { lifetime_.Prefetch(); }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (Get() == nullptr) throw Error("An object was used after it had gone, or before it was there.");
        return *object_;
    }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* object) const { return Get() == object; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    T* object_ = nullptr;
    Lifetime lifetime_;
};

}  // namespace engine
