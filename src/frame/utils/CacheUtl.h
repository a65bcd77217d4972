#pragma once

#include <algorithm>
#include <deque>
#include <memory>

#include "engine/core/Instance.h"

/// A pool of plain objects for each type.
namespace frame::CacheUtl {

template <class T>
struct Pool : std::deque<std::shared_ptr<T>> {};

/// The object that came back first, or a new one.
template <class T>
[[nodiscard]] std::shared_ptr<T> GetObject() {
    auto& pool = engine::Instance<Pool<T>>();
    if (pool.empty()) return std::make_shared<T>();
    std::shared_ptr<T> object = std::move(pool.front());
    pool.pop_front();
    return object;
}

/// Takes the object back, once, and calls its `Clear` if it has one.
template <class T>
void Recover(const std::shared_ptr<T>& render) {
    auto& pool = engine::Instance<Pool<T>>();
    if (std::ranges::find(pool, render) != pool.end()) return;
    pool.push_back(render);
    if constexpr (requires { render->Clear(); }) render->Clear();
}

}  // namespace frame::CacheUtl
