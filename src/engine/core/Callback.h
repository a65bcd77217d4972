#pragma once

#include <array>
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
        return owner_ == other.owner_ && method_ == other.method_ && (IsMethod() || target_ == other.target_);
    }
    /// False when empty, and once the owner is gone.
    explicit operator bool() const { return target_ && !owner_.IsOver(); }

protected:
    [[nodiscard]] bool IsMethod() const { return method_ != decltype(method_){}; }

    Lifetime owner_;
    std::array<std::size_t, 2> method_{};  ///< The bytes of the method or function pointer; zero for a lambda.
    std::shared_ptr<void> target_;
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
        const auto target = target_;  // The call may overwrite this callback.
        invoke_(target.get(), std::forward<Args>(args)...);
    }

private:
    template <class F>
    void Store(F function) {
        if constexpr (kIsFunction<F>) {
            static_assert(sizeof(function) <= sizeof(method_));
            std::memcpy(method_.data(), &function, sizeof(function));
        }
        target_ = std::make_shared<F>(std::move(function));  // One allocation for the target and its count.
        invoke_ = [](void* f, [[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<F&, Args...>) {
                (*static_cast<F*>(f))(std::forward<Args>(args)...);
            } else {
                (*static_cast<F*>(f))();
            }
        };
    }

    void (*invoke_)(void*, Args...) = nullptr;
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
