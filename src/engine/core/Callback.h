#pragma once

#include <array>
#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

/// What every callback is, whatever its arguments: an identity to compare, and an owner to outlive.
class CallbackId {
public:
    /// True when both call the same method or function on the same object, or are copies of one lambda's callback.
    bool operator==(const CallbackId& other) const {
        return owner_ == other.owner_ && method_ == other.method_ && (IsMethod() || identity_ == other.identity_);
    }
    /// False when empty, and once the owner is gone.
    explicit operator bool() const { return identity_ != 0 && !owner_.IsOver(); }

protected:
    [[nodiscard]] bool IsMethod() const { return method_ != decltype(method_){}; }
    /// A new one for each callback that is made; copies keep theirs.
    static std::uint64_t NewIdentity() {
        static std::atomic<std::uint64_t> last{0};
        return last.fetch_add(1, std::memory_order_relaxed) + 1;
    }

    Lifetime owner_;
    std::array<std::size_t, 2> method_{};  ///< The bytes of the method or function pointer; zero for a lambda.
    std::uint64_t identity_ = 0;           ///< Zero when empty.
    /// A target as small and plain as a method's or a lambda that captures a few pointers lives here, so that making
    /// one allocates nothing; a larger one lives in `shared_`.
    alignas(std::size_t) std::array<std::byte, 3 * sizeof(std::size_t)> inline_{};
    std::shared_ptr<void> shared_;
};

/// The one callback type: for notices, timers, UI events and tweens. It does nothing when it is empty or its owner is
/// gone, and its target may leave out all the arguments.
///
///     Callback<int> byMethod{this, &Panel::OnCount};            // equal to any other made the same way
///     Callback<int> byFunction = &OnCount;                      // so is this
///     Callback<int> byLambda{this, [=](int count) { ... }};     // equal only to its own copies
///     Callback<int> unowned = [](int count) { ... };            // must not capture what can die
template <class... Args>
class Callback : public CallbackId {
    template <class F, class... Leading>
    static constexpr bool kFits = std::is_invocable_v<F&, Leading..., Args...> || std::is_invocable_v<F&, Leading...>;
    template <class F>
    static constexpr bool kIsFunction = (std::is_pointer_v<F> && std::is_function_v<std::remove_pointer_t<F>>);

public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <std::derived_from<Trackable> Owner, class Method>
    requires std::is_member_function_pointer_v<Method> && kFits<Method, Owner*> Callback(Owner* owner, Method method) {
        static_assert(sizeof(method) == sizeof(method_));
        std::memcpy(method_.data(), &method, sizeof(method));
        owner_ = owner->GetLifetime();
        if constexpr (std::is_invocable_v<Method, Owner*, Args...>) {
            Store([owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); });
        } else {
            Store([owner, method] { (owner->*method)(); });
        }
    }

    template <class F>
    requires(!std::is_member_function_pointer_v<F>) && kFits<F> Callback(const Trackable* owner, F function) {
        owner_ = owner->GetLifetime();
        Store(std::move(function));
    }

    template <class F>
    requires(!std::is_base_of_v<CallbackId, F>) && kFits<F> Callback(F function) { Store(std::move(function)); }

    void operator()(Args... args) const {
        if (!*this) return;
        // The call may overwrite this callback, so it runs on a copy of the target, or holds the shared one.
        if (shared_ == nullptr) {
            invoke_(inline_.data(), std::forward<Args>(args)...);
        } else {
            const auto target = shared_;
            invoke_(target.get(), std::forward<Args>(args)...);
        }
    }

private:
    template <class F>
    static constexpr bool kFitsInline =
        sizeof(F) <= sizeof(decltype(inline_)) &&
        alignof(F) <= alignof(std::size_t) && std::is_trivially_copyable_v<F>&& std::is_trivially_destructible_v<F>;

    template <class F>
    static void Call(F& function, [[maybe_unused]] Args... args) {
        if constexpr (std::is_invocable_v<F&, Args...>) {
            function(std::forward<Args>(args)...);
        } else {
            function();
        }
    }

    template <class F>
    void Store(F function) {
        if constexpr (kIsFunction<F>) {
            static_assert(sizeof(function) <= sizeof(method_));
            std::memcpy(method_.data(), &function, sizeof(function));
        }
        identity_ = NewIdentity();
        if constexpr (kFitsInline<F>) {
            std::memcpy(inline_.data(), &function, sizeof(F));
            invoke_ = [](const void* f, Args... args) {
                std::array<std::byte, sizeof(F)> bytes;
                std::memcpy(bytes.data(), f, sizeof(F));
                auto copy = std::bit_cast<F>(bytes);
                Call(copy, std::forward<Args>(args)...);
            };
        } else {
            auto shared = std::make_shared<F>(std::move(function));  // One allocation for the target and its count.
            shared_ = shared;
            invoke_ = [](const void* f, Args... args) {
                Call(*static_cast<F*>(const_cast<void*>(f)), std::forward<Args>(args)...);
            };
        }
    }

    void (*invoke_)(const void*, Args...) = nullptr;
};

/// A list of callbacks that holds each at most once. A call goes to the list as it stood when the call began, so
/// handlers may add and remove handlers, or destroy the event itself.
template <class... Args>
class Event {
public:
    using Handler = Callback<Args...>;

    /// Puts the handler last, taking it from any earlier place.
    void Add(const Handler& handler) { Change(handler, true); }
    void Remove(const Handler& handler) { Change(handler, false); }
    void Clear() { handlers_.reset(); }
    /// Also when every handler's owner is gone: such an event calls nothing.
    [[nodiscard]] bool IsEmpty() const {
        if (handlers_) {
            for (const Handler& handler : *handlers_) {
                if (handler) return false;
            }
        }
        return true;
    }

    void operator()(Args... args) const {
        if (const auto handlers = handlers_) {
            for (const Handler& handler : *handlers) handler(args...);
        }
    }

private:
    void Change(const Handler& handler, bool add) {
        std::vector<Handler> next;
        if (handlers_) {
            for (const Handler& other : *handlers_) {
                if (other && other != handler) next.push_back(other);
            }
        }
        if (add && handler) next.push_back(handler);
        handlers_ = next.empty() ? nullptr : std::make_shared<const std::vector<Handler>>(std::move(next));
    }

    std::shared_ptr<const std::vector<Handler>> handlers_;
};

}  // namespace engine
