/*
 * Packs a typed callback into an id, a signature and a function over a span of arguments, so that
 * callbacks of different types fit in one list. The signature lets two handlers be compared, while
 * deliver tests and converts the arguments before each call.
 */
#pragma once

#include <functional>
#include <span>
#include <tuple>
#include <typeinfo>

#include "engine/core/Callback.h"
#include "frame/notices/NoticeArgument.h"

namespace frame {

/// A callback of any signature, as the bus keeps it.
struct NoticeHandler {
    template <class... Args>
    explicit NoticeHandler(const engine::Callback<Args...>& call)
        : id(call), signature(&typeid(void(NoticeType<Args>...))) {
        static_assert(sizeof...(Args) <= 5, "A notice carries at most five arguments.");
        deliver = [call](std::span<const NoticeArgument> sent) {
            if (sent.size() != sizeof...(Args)) return;
            [[maybe_unused]] auto next = sent.begin();
            // The braces make the conversions run from left to right, which the shared iterator
            // relies on. One that fails leaves an empty optional, and then the callback is not
            // called.
            std::tuple<std::optional<NoticeType<Args>>...> accepted{(next++)->template As<NoticeType<Args>>()...};
            std::apply(
                [&](auto&... values) {
                    if ((values.has_value() && ...)) call(std::move(*values)...);
                },
                accepted);
        };
    }

    engine::CallbackId id;
    const std::type_info* signature;
    /// Calls it when its signature accepts the arguments.
    std::function<void(std::span<const NoticeArgument>)> deliver;
};

}  // namespace frame
