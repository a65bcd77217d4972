#pragma once

#include <any>

#include "engine/ui/Component.h"

namespace screens {

/// Shows a panel over the whole of `owner`, as its topmost child. It is made at first use, and kept in `panel`.
template <class Panel>
Panel& ShowChildPanel(engine::ui::Component& owner, Panel*& panel, const std::any& args = {}) {
    if (panel == nullptr) panel = Panel::CreateInstance();
    panel->MakeFullScreen();
    panel->Show(args);
    owner.AddChild(panel);
    return *panel;
}

}  // namespace screens
