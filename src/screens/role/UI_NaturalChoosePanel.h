#pragma once

#include <vector>

#include "frame/panels/Panel.h"
#include "screens/role/UI_NaturalChoosePanelBase.h"

namespace tables {
struct TechnologyDicVo;
}

namespace screens {

/// Spends the points that earlier runs have earned on talents; a video gives them all back.
class UI_NaturalChoosePanel : public UI_NaturalChoosePanelBase, public frame::Panel {
public:
    void InitPanel(const std::any& args) override;
    void RegistListeners(bool isRegist) override;
    void Startup() override;

private:
    void ShowTalents();
    void ShowPoints();
    void RenderTalent(int index, engine::ui::Object& item);
    void StudyClick(const tables::TechnologyDicVo& talent);
    void Confirm();
    void OfferReset();
    void SureWatchVideo();
    void WatchVideoComplete(bool hasReward);

    std::vector<const tables::TechnologyDicVo*> technologyDicVos;
};

}  // namespace screens
