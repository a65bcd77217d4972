#pragma once

#include <vector>

#include "data/values/CardVo.h"
#include "frame/panels/Panel.h"
#include "screens/cards/UI_CardChooseMainBase.h"

namespace screens {

class UI_CardChooseRender;

/// The choice of one of three cards. The battle stands still from its start-up to its reset.
class UI_CardChooseMain : public UI_CardChooseMainBase, public frame::Panel {
public:
    void InitPanel(const std::any& args) override;
    void RegistListeners(bool isRegist) override;
    void Startup() override;
    void Reset() override;

private:
    /// Deals anew.
    void UpdateInfo();
    void UpdateSkillRender(int index, engine::ui::Object& item);
    void ShowEffectComplete();

    void RenderClick(engine::ui::EventContext& context);
    void SelectCard();
    void CancelCard() { CloseModule(); }
    static void CloseModule();

    void WatchVideo();
    void SureWatchVideo();
    void WatchVideoComplete(bool hasReward);

    void DebugShow();
    void StudyAll(engine::ui::EventContext& context);

    std::vector<data::CardVo> cardVos;
    UI_CardChooseRender* selectRender = nullptr;
    bool isDebug = false;  ///< Every eligible card is shown after the three.
};

}  // namespace screens
