/*
 * Keeps a list of handlers under each event name, whose live members share one signature, and
 * calls them in order. Registration first runs the matching check, which may throw, then builds a
 * new list and swaps it in. Delivery works on the list it found at the start, so a handler may
 * change the registrations while it runs.
 */
#include "frame/notices/NoticeManager.h"

namespace frame {

using engine::FullTypeName;

namespace {
/// The first handler that is still alive and has another signature than `handler`, or null.
const NoticeHandler* FindConflict(const std::vector<NoticeHandler>& handlers, const NoticeHandler& handler) {
    for (const NoticeHandler& other : handlers) {
        // The type_info objects are compared and not their addresses, because one type may have
        // several such objects across shared libraries.
        if (other.id && *other.signature != *handler.signature) return &other;
    }
    return nullptr;
}
}  // namespace

void NoticeManager::RegistNotice(bool isRegist, std::string_view eventType, const NoticeHandler& handler) {
    if (isRegist) {
        AddListener(eventType, handler);
    } else if (!CheckRemoveListener(eventType, handler)) {
        return;
    }

    // AddListener has made the entry, or CheckRemoveListener has found it, so the iterator can be
    // used without a test.
    const auto entry = eventTable.find(eventType);
    Handlers next;
    // Leaving out the handler's own id on both paths keeps it from being listed twice: with A, B,
    // C registered, adding A again gives B, C, A. Dead handlers drop out here too.
    for (const NoticeHandler& other : *entry->second) {
        if (other.id && other.id != handler.id) next.push_back(other);
    }
    if (isRegist && handler.id) next.push_back(handler);

    // Adding a handler whose id is already dead can leave an empty list under the name, and a
    // later removal then throws.
    if (!isRegist && next.empty()) {
        eventTable.erase(entry);
    } else {
        entry->second = std::make_shared<const Handlers>(std::move(next));
    }
}

void NoticeManager::AddListener(std::string_view eventType, const NoticeHandler& handler) {
    auto& handlers = eventTable[std::string(eventType)];
    if (!handlers) handlers = std::make_shared<const Handlers>();
    if (const NoticeHandler* other = FindConflict(*handlers, handler)) {
        throw ListenerException(
            "Attempting to add listener with inconsistent signature for event type {0}. Current listeners have type "
            "{1} and listener being added has type {2}",
            eventType, FullTypeName(*other->signature), FullTypeName(*handler.signature));
    }
}

bool NoticeManager::CheckRemoveListener(std::string_view eventType, const NoticeHandler& handler) {
    const auto entry = eventTable.find(eventType);
    if (entry == eventTable.end()) return false;
    if (entry->second->empty()) {
        throw ListenerException("Attempting to remove listener with for event type {0} but current listener is null.",
                                eventType);
    }
    if (const NoticeHandler* other = FindConflict(*entry->second, handler)) {
        throw ListenerException(
            "Attempting to remove listener with inconsistent signature for event type {0}. Current listeners have "
            "type {1} and listener being removed has type {2}",
            eventType, FullTypeName(*other->signature), FullTypeName(*handler.signature));
    }
    return true;
}

void NoticeManager::Deliver(std::string_view eventType, std::span<const NoticeArgument> arguments) {
    const auto entry = eventTable.find(eventType);
    if (entry == eventTable.end()) return;
    // This copy of the pointer keeps the list alive if a handler replaces it or erases the name
    // during the loop. A handler removed meanwhile is still reached.
    const std::shared_ptr<const Handlers> handlers = entry->second;
    for (const NoticeHandler& handler : *handlers) handler.deliver(arguments);
}

}  // namespace frame
