#pragma once

#include <array>
#include <map>
#include <vector>

#include "frame/Singleton.h"
#include "frame/notices/NoticeHandler.h"

namespace frame {

/// The notice bus. A notice reaches the handlers of its name at once, in the order of their registration, and their
/// errors reach the sender. Classes use it through `INotice`.
class NoticeManager : public Singleton<NoticeManager> {
public:
    /// Thrown for a handler whose signature is not that of the others under its name.
    class ListenerException : public engine::Error {
    public:
        using Error::Error;
    };

    /// Adds the handler last, taking it from any earlier place, or removes it.
    void RegistNotice(bool isRegist, std::string_view eventType, const NoticeHandler& handler);

    /// Calls the handlers that are registered now. Does nothing when their signature does not accept the arguments.
    template <class... Args>
    void SendNotice(std::string_view eventType, const Args&... args) {
        Deliver(eventType,
                std::array<NoticeArgument, sizeof...(Args)>{NoticeArgument(NoticeType<const Args&>(args))...});
    }

    /// The check before adding: makes the name's entry, and throws for another signature.
    void AddListener(std::string_view eventType, const NoticeHandler& handler);
    /// The check before removing: false when the name has no entry; throws for another signature.
    bool CheckRemoveListener(std::string_view eventType, const NoticeHandler& handler);

private:
    using Handlers = std::vector<NoticeHandler>;

    void Deliver(std::string_view eventType, std::span<const NoticeArgument> arguments);

    /// A list is replaced and never changed, so that a delivery keeps the one that it began with.
    std::map<std::string, std::shared_ptr<const Handlers>, std::less<>> eventTable;
};

}  // namespace frame
