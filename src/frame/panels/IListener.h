#pragma once

#include "engine/ui/Listener.h"

namespace frame {

/// Adds or removes a UI handler by the same flag as `RegistNotice`. The handler takes nothing or the event's context.
///
///     RegistListener(isRegist, btn_Ok->onClick, this, &UI_BagMain::Confirm);
struct ListenerExtension {
    static void RegistListener(bool isRegist, engine::ui::Listener& listener,
                               const engine::ui::Listener::Handler& call) {
        isRegist ? listener.Add(call) : listener.Remove(call);
    }

    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    static void RegistListener(bool isRegist, engine::ui::Listener& listener, Owner* owner, Method method) {
        RegistListener(isRegist, listener, {owner, method});
    }
};

/// Base of the classes that listen to UI objects.
struct IListener : ListenerExtension {};

}  // namespace frame
