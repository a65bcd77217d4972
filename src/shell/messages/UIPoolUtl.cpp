/*
 * Returns a pooled object when its transition ends, and detaches it first because returning an
 * object to the pool leaves its parent in place.
 */
#include "shell/messages/UIPoolUtl.h"

#include "engine/ui/Component.h"
#include "engine/ui/Transition.h"

namespace shell {

void UIPoolUtl::ReturnAfter(engine::ui::Transition& transition, float delay, int shelf) {
    transition.Play({this,
                     [this, &owner = transition.Owner(), shelf] {
                         owner.RemoveFromParent();
                         pool.Return(&owner, shelf);
                     }},
                    delay);
}

}  // namespace shell
