#pragma once

#include <array>
#include "data/values/Reward.h"
#include "frame/panels/Panel.h"
#include "screens/general/UI_GeneralMainBase.h"
#include "tables/ids/EquipType.h"
#include "tables/ids/ItemID.h"
#include "tables/ids/UnitId.h"

namespace screens {

class UI_EquipChangePanel;
class UI_EquipChangePanel2;
class UI_EquipSellPanel;
class UI_GeneralExploitRewardPanel;
class UI_GeneralPicPanel;
class UI_GeneralUpgradePanel;
class UI_GeneralVisitResultPanel;

/// The generals screen: the selected general with what he wears, over the roster or the spare equipment.
class UI_GeneralMain : public UI_GeneralMainBase, public frame::Panel {
public:
    void InitPanel(const std::any& args) override;
    void RegistNotices(bool isRegist) override;
    void RegistListeners(bool isRegist) override;
    void Startup() override;
    void Reset() override;

    // For the selected general. No control is bound to these four.
    void GeneralUpgrade();
    /// Empties his slots, and redraws nothing.
    void EquipTakeOff();
    void ChangeUnitTypeCall(tables::UnitId unitId);
    /// Fills a cost cell with one item of the price of his next level.
    void UpdateUpgradeRender(int index, engine::ui::Object& item);

    [[nodiscard]] static tables::EquipType GetEquipTypByIndex(int index);

protected:
    void OnConstructed() override;

private:
    // The roster
    void UpdateGeneralList();
    void UpdateGeneralRender(int index, engine::ui::Object& item);
    void SortTypeChange();
    void GeneralClick(const data::GeneralPtr& generalVo);
    void GeneralUpgradeSuccess(const data::GeneralPtr& generalVo);
    void UpdateUpgradeImg(const data::ItemVo& item);
    void UpdateVisitNum();
    void RandomVisitGeneral(engine::ui::EventContext& context);
    void NewGeneralVisit(const data::RewardList& results, bool isShowRewardPanel);

    // The selected general
    void ShowSelectGeneralInfo();
    void ShowSlot(int index);
    void ShowGeneralProp();
    void ShowSuit();
    void ShowGeneralExploit();
    void GeneralExploitChange(int generalId);
    void ItemNumChange(tables::ItemID itemId, int num);

    // Equipment
    void UpdateEquipList();
    void UpdateEquipRender(int index, engine::ui::Object& item);
    void EquipSelect(const data::EquipPtr& equipVo);
    void EquipSell(const data::EquipPtr& equipVo);
    void BagUpgradeSuccess(const data::EquipPtr& equipVo);
    void AutoEquip();
    void AutoUpgrade();
    void AutoRemoveEquip();
    void ShowWornChange();

    // Pop-ups
    void UpgradeClick() { ShowGeneralUrgradePanel(selectGeneralVo); }
    void ShowGeneralUrgradePanel(const data::GeneralPtr& generalVo);
    void ShowExploitPanel();
    void ShowVisitResultPanel(const data::RewardList& results);
    void ShowPicPanel();
    void ShowEquipSelectPanel(engine::ui::EventContext& context);
    void ShowEquipChangePanel(int index);
    void ShowEquipChangePanel2(const data::EquipPtr& equipVo);
    void ShowSellPanel();
    void ClosePopups();

    data::GeneralPtr selectGeneralVo;
    int changeIndex = 0;         ///< The slot that the change or compare panel was opened for.
    data::GeneralList generals;  ///< As listed.
    std::array<shell::UI_ComGeneralEquipRender*, 4> equipRenderList{};
    data::EquipList equipVos;  ///< The unworn pieces, as listed.

    // Each is made when it is first needed.
    UI_GeneralUpgradePanel* generalUpgradePanel = nullptr;
    UI_GeneralExploitRewardPanel* generalExploitRewardPanel = nullptr;
    UI_GeneralVisitResultPanel* generalVisitResultPanel = nullptr;
    UI_GeneralPicPanel* generalPicPanel = nullptr;
    UI_EquipChangePanel* equipChangePanel = nullptr;
    UI_EquipChangePanel2* equipChangePanel2 = nullptr;
    UI_EquipSellPanel* equipSellPanel = nullptr;
};

}  // namespace screens
