/*
 * Drops every handler of an event in one call.
 */
#pragma once

#include "engine/core/Callback.h"

namespace frame::ActionExt {

template <class... Args>
void ClearAllDelegate(engine::Event<Args...>& action) {
    action.Clear();
}

}  // namespace frame::ActionExt
