/*
 * Runs the steps of opening and closing a panel, and reaches nested panels because Open and
 * LoopShow call each other through Connect. InitPanel and registration go from the outside in,
 * while Startup runs for the inner panels first. Visibility changes only on the panel that was
 * itself shown or hidden.
 */
#include "frame/panels/IContainer.h"

#include "engine/ui/Component.h"

namespace frame {

namespace {

// Finds direct members only. The list is complete before any panel's code runs, so that code does
// not run inside the walk over Members.
std::vector<IContainer*> MemberPanels(IContainer& self) {
    std::vector<IContainer*> panels;
    for (engine::ui::Object* member : self.GetComponent().Members()) {
        if (auto* panel = dynamic_cast<IContainer*>(member)) panels.push_back(panel);
    }
    return panels;
}

void Connect(IContainer& self, bool isOpen) {
    self.RegistNotices(isOpen);
    self.RegistListeners(isOpen);
    ContainerExtension::LoopShow(self, isOpen);
}

void Open(IContainer& self, const std::any& args) {
    self.InitPanel(args);
    Connect(self, true);
    self.Startup();
}

}  // namespace

engine::ui::Component& IContainer::GetComponent() {
    // The cast throws std::bad_cast when the panel is not also a component.
    return dynamic_cast<engine::ui::Component&>(*this);
}

void ContainerExtension::Show(IContainer& self, const std::any& args) {
    Open(self, args);
    self.GetComponent().SetVisible(true);
}

void ContainerExtension::Hide(IContainer& self) {
    Connect(self, false);
    self.GetComponent().SetVisible(false);
    self.Reset();
}

void ContainerExtension::HideAndRemoveFromParent(IContainer& self) {
    if (self.GetComponent().Parent() == nullptr) return;
    Hide(self);
    self.GetComponent().RemoveFromParent();
}

void ContainerExtension::LoopShow(IContainer& self, bool isOpen) {
    for (IContainer* child : MemberPanels(self)) {
        if (isOpen) {
            Open(*child, {});
        } else {
            Connect(*child, false);
            child->Reset();
        }
    }
}

void ContainerExtension::LoopInit(IContainer& self) {
    self.InitPanel({});
    // Unlike LoopShow, this goes one level deep and registers nothing.
    for (IContainer* child : MemberPanels(self)) child->InitPanel({});
}

}  // namespace frame
