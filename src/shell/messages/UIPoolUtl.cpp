#include "shell/messages/UIPoolUtl.h"

#include "engine/ui/Component.h"
#include "engine/ui/Transition.h"

namespace shell {

void UIPoolUtl::ReturnAfter(engine::ui::Transition& transition, float delay, int shelf) {
    engine::ui::Pool::CheckShelf(shelf);  // Now, and not at the end, when the object would already be detached.
    transition.Play({this,
                     [this, &owner = transition.Owner(), shelf] {
                         owner.RemoveFromParent();
                         pool.Return(&owner, shelf);
                     }},
                    delay);
}

}  // namespace shell
