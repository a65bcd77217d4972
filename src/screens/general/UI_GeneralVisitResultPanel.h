#pragma once

#include "data/values/Reward.h"
#include "screens/PopupPanel.h"
#include "screens/general/UI_GeneralVisitResultPanelBase.h"

namespace screens {

/// What a recruit has brought, a page for each result. Closing it ends the tutorial's first recruit.
class UI_GeneralVisitResultPanel : public UI_GeneralVisitResultPanelBase, public PopupPanel {
public:
    void RegistListeners(bool isRegist) override;
    void Startup() override;
    void Reset() override;

    /// Follows `Show`. Generals come first, then equipment, then items.
    void ShowRewardInfo(const data::RewardList& results);

private:
    enum Page { kNothing, kGeneral, kItem };

    void ShowInfo();
    void ShowGeneral(const data::GeneralVo& general);
    void ShowItem(const data::ItemVo& item);
    void PageHandler(engine::ui::EventContext& context);

    int pageIndex = 0;
    data::RewardList rewardList;
};

}  // namespace screens
