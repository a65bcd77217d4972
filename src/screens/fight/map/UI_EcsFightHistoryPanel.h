#pragma once

#include "frame/panels/Panel.h"
#include "screens/fight/UI_EcsFightHistoryPanelBase.h"

namespace tables {
struct LevelDicVo;
}

namespace screens::fight {

/// Every level with its best time. Those that are won can be fought again.
class UI_EcsFightHistoryPanel : public UI_EcsFightHistoryPanelBase, public frame::Panel {
public:
    void InitPanel(const std::any& args) override;
    void RegistListeners(bool isRegist) override;
    void Startup() override;

private:
    void UpdateHistoryRender(int index, engine::ui::Object& item);
    void StartFight(const tables::LevelDicVo* levelDicVo);
};

}  // namespace screens::fight
