#pragma once

#include "engine/ui/Component.h"

namespace shell {

/// Plays a given pair of transitions on any panel, which becomes their "target". Without the transition, nothing
/// happens.
class ModuleEffectUtl {
public:
    engine::Handle<engine::ui::Transition> panelShowTransition;
    engine::Handle<engine::ui::Transition> panelHideTransition;

    void ShowPanelByScale(engine::ui::Component& targetPanel, const engine::Callback<>& call) const {
        Play(panelShowTransition.Get(), targetPanel, call);
    }
    void HidePanelByScale(engine::ui::Component& targetPanel, const engine::Callback<>& call) const {
        Play(panelHideTransition.Get(), targetPanel, call);
    }

private:
    static void Play(engine::ui::Transition* transition, engine::ui::Component& panel, const engine::Callback<>& call) {
        if (transition == nullptr) return;
        transition->SetTarget("target", panel);
        transition->Play(call);
    }
};

}  // namespace shell
