#pragma once

#include "frame/notices/NoticeEvent.h"
#include "frame/notices/NoticeManager.h"
#include "frame/notices/SystemEvent.h"

namespace frame {

/// The short way to the notice bus.
///
///     RegistNotice(isRegist, NoticeEvent::ITEM_NUM_CHANGE, this, &ItemBar::OnCountChanged);
///     SendNotice(NoticeEvent::ITEM_NUM_CHANGE, itemId, count);
struct NoticeExtension {
    /// The method's parameters are the handler's signature.
    template <class Owner, class Result, class Class, class... Args>
    static void RegistNotice(bool isRegist, std::string_view noticeName, Owner* owner,
                             Result (Class::*method)(Args...)) {
        RegistNotice(isRegist, noticeName, engine::Callback<Args...>(owner, method));
    }

    template <class Owner, class Result, class Class, class... Args>
    static void RegistNotice(bool isRegist, std::string_view noticeName, Owner* owner,
                             Result (Class::*method)(Args...) const) {
        RegistNotice(isRegist, noticeName, engine::Callback<Args...>(owner, method));
    }

    template <class... Args>
    static void RegistNotice(bool isRegist, std::string_view noticeName, const engine::Callback<Args...>& call) {
        NoticeManager::Inst().RegistNotice(isRegist, noticeName, NoticeHandler(call));
    }

    template <class... Args>
    static void SendNotice(std::string_view noticeName, const Args&... args) {
        NoticeManager::Inst().SendNotice(noticeName, args...);
    }
};

/// Base of the classes that send or hear notices.
struct INotice : NoticeExtension {};

}  // namespace frame
