#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Math.h"

namespace engine::ui {

class Object;

/// What a handler is told about an event.
struct EventContext {
    Object* sender = nullptr;     ///< Whose event this is; while it bubbles, each parent in turn.
    Object* initiator = nullptr;  ///< Where it began: the object under the pointer.
    Object* item = nullptr;       ///< `List::onClickItem`: the item.
    Vector2 position{0, 0};       ///< The pointer, on the stage.
    bool stopped = false;
    bool defaultPrevented = false;

    /// The event goes to no further parent.
    void StopPropagation() { stopped = true; }
    /// In `OnDragStart()`: the object stays where it is.
    void PreventDefault() { defaultPrevented = true; }
};

/// The handlers of one event. A handler takes nothing or an `EventContext&`; an equal one is held once.
using Listener = Event<EventContext&>;

/// Raises an event that does not bubble.
inline void Raise(const Listener& listener, Object& sender) {
    EventContext context{.sender = &sender, .initiator = &sender};
    listener(context);
}

}  // namespace engine::ui
