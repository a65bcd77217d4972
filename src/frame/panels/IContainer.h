#pragma once

#include <any>

#include "engine/core/Callback.h"

namespace engine::ui {
class Component;
}

namespace frame {

class IContainer;

/// Opens and closes a panel together with the panels inside it, so that their handlers exist exactly while they show.
namespace ContainerExtension {

/// The panel initialises and registers, then those inside it open, then it starts up and becomes visible.
void Show(IContainer& self, const std::any& args = {});
/// The panel removes its handlers, then those inside it close, then it becomes invisible and resets.
void Hide(IContainer& self);
/// Hides and detaches it; does nothing when it has no parent.
void HideAndRemoveFromParent(IContainer& self);
/// Opens or closes the panels that are members of `self`, and theirs in turn, without touching their visibility.
void LoopShow(IContainer& self, bool isOpen);
/// Initialises the panel and its member panels, without arguments.
void LoopInit(IContainer& self);

}  // namespace ContainerExtension

/// A UI component that is a panel. It overrides the steps it needs; they run again at every showing.
class IContainer {
public:
    virtual ~IContainer() = default;

    [[nodiscard]] virtual engine::ui::Component& GetComponent();
    /// Takes the arguments of this opening, if any; fills texts, sets renderers.
    virtual void InitPanel(const std::any& /*args*/) {}
    virtual void RegistNotices(bool /*isRegist*/) {}
    virtual void RegistListeners(bool /*isRegist*/) {}
    /// Shows the data, starts timers.
    virtual void Startup() {}
    /// Stops timers, closes its pop-ups.
    virtual void Reset() {}

    // As methods, so that a button can be bound to them.
    void Show(const std::any& args = {}) { ContainerExtension::Show(*this, args); }
    void Hide() { ContainerExtension::Hide(*this); }
    void HideAndRemoveFromParent() { ContainerExtension::HideAndRemoveFromParent(*this); }
};

/// A panel with show and hide effects of its own. Each step calls back when its effect has ended.
class IComponent {
public:
    virtual ~IComponent() = default;

    virtual void Show(engine::Callback<> call) = 0;
    virtual void CustomShowEffect(engine::Callback<> call) = 0;
    virtual void Hide(engine::Callback<> call) = 0;
    virtual void CustomHideEffect(engine::Callback<> call) = 0;
};

}  // namespace frame
