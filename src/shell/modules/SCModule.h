#pragma once

#include "shell/modules/CModule.h"

namespace shell {

/// A module of the package "VersionCheck" that shows itself on the UI root, without a manager.
class SCModule : public CModule {
public:
    void CreateUI(engine::Callback<> loadResCompleteCall) override;

private:
    void OnPanelCreated(engine::ui::Object* created);
};

}  // namespace shell
