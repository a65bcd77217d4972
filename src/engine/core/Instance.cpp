/*
 * Keeps a stack of destroy functions, pushed as instances are made.
 */
#include "engine/core/Instance.h"

#include <vector>

namespace engine {

namespace {
std::vector<void (*)()>& Destructors() {
    static std::vector<void (*)()> destructors;
    return destructors;
}
}  // namespace

void detail::RememberInstance(void (*destroy)()) {
    Destructors().push_back(destroy);
}

void DestroyInstances() {
    while (!Destructors().empty()) {
        const auto destroy = Destructors().back();
        // Popped before the call, because a destructor may make an instance and push onto this
        // list.
        Destructors().pop_back();
        destroy();
    }
}

}  // namespace engine
