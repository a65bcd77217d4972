#include "shell/messages/UIPoolUtl.h"

#include "engine/ui/Component.h"
#include "engine/ui/Transition.h"

namespace shell {

void UIPoolUtl::ReturnAfter(engine::ui::Transition& transition, float delay) {
    transition.Play({this,
                     [this, &owner = transition.Owner()] {
                         owner.RemoveFromParent();
                         ReturnObject(&owner);
                     }},
                    delay);
}

}  // namespace shell
