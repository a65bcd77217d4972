#pragma once

#include "frame/panels/IContainer.h"
#include "screens/top/UI_GeneralAssistantBase.h"

namespace screens {

/// The portrait of the first general.
class UI_GeneralAssistant : public UI_GeneralAssistantBase, public frame::IContainer {
public:
    void InitPanel(const std::any& args) override;
};

}  // namespace screens
