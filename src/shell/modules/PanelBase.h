#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Component.h"
#include "frame/notices/INotice.h"

namespace shell {

class IPanel {
public:
    virtual ~IPanel() = default;

    virtual void InitPanel() = 0;
    virtual void Show() = 0;
    virtual void ShowEffect() = 0;
    virtual void Hide() = 0;
    virtual void HideEffect() = 0;
};

/// The life cycle of a module, for one that does not derive from `CModule`.
class IModule : public frame::INotice {
public:
    virtual ~IModule() = default;

    virtual void CreateUI(engine::Callback<> loadResCompleteCall) = 0;
    virtual void Startup() = 0;
    virtual void Reset() = 0;
    virtual void Dispose() = 0;
};

/// The owner of one panel.
class PanelBase : public IPanel, public engine::Trackable {
public:
    engine::Handle<engine::ui::Component> panel;  ///< Null until it has been created.
    bool isShow = false;

    void Show() override {
        InitPanel();
        ShowEffect();
    }
    void InitPanel() override {}
    void ShowEffect() override {}
    virtual void Startup() {}
    void Hide() override { HideEffect(); }
    void HideEffect() override {}
    virtual void Reset() {}
};

}  // namespace shell
