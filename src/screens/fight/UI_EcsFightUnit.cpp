/*
 * Draws one slot of the formation from the battle's record of its general. The update with
 * arguments stores the index and the record and works out the lock, then hands over to the plain
 * one, which sets the page and the general's details. That one ends in the soldier count and the
 * progress bar, which can also be refreshed alone.
 */
#include "screens/fight/UI_EcsFightUnit.h"

#include <algorithm>
#include <utility>

#include "battle/driver/EcsFightManager.h"
#include "data/TextUtl.h"
#include "data/proxies/GeneralDataProxy.h"
#include "shell/common/RenderUtl.h"
#include "tables/DicManager.h"

namespace screens::fight {
namespace {

// The place of the index in the unlock order decides, not the index itself: with the order 2, 0, 1
// and a maximum of 2, slot 1 is locked. An index missing from the order is locked too.
bool IsLocked(int index) {
    const auto& order = data::GeneralDataProxy::autoIndexs;
    const auto place = std::ranges::find(order, index);
    return place == order.end() || place - order.begin() >= data::GeneralDataProxy::Inst().GetMaxFightGeneralNums();
}

}  // namespace

void UI_EcsFightUnit::UpdateGeneralVo(int index, battle::EcsGeneralPtr general) {
    formationIndex = index;
    ecsGeneralVo = std::move(general);
    unlock = IsLocked(index);
    UpdateGeneralVo();
}

void UI_EcsFightUnit::UpdateGeneralVo() {
    if (ecsGeneralVo) {
        const data::GeneralVo& general = *ecsGeneralVo->generalVo;
        c_State->SetPage(kGeneral);
        shell::RenderUtl::ShowPicture(*img_Head, general.generalDicVo->HeadIcon);
        txt_Name->SetText(general.generalDicVo->Name);
        if (const auto* unit = tables::DicManager::Inst().EcsUnitDicTable().GetEcsUnitDicVoById(general.unitId)) {
            comUnitType->ShowUnitType(unit->UnitType);
        }
        shell::RenderUtl::ShowQuality(*c_Quality, general.generalDicVo->Quality);
    } else {
        c_State->SetPage(unlock ? kLocked : kEmpty);
    }
    UpdateUnitNum();
}

void UI_EcsFightUnit::UpdateUnitNum() {
    bar_Progress->SetVisible(ecsGeneralVo != nullptr);
    if (!ecsGeneralVo) {
        txt_Num->SetText("");
        return;
    }
    const battle::EcsGeneralVo& slot = *ecsGeneralVo;
    txt_Num->SetText(data::TextUtl::GetDivideAdd(slot.curUnitNum, slot.MaxUnitNum()));
    bar_Progress->SetMax(slot.spawnerTime);
    bar_Progress->SetValue(slot.durTime);

    const auto& driver = battle::EcsFightManager::Inst();
    const float wait = slot.spawnerTime - slot.durTime;
    // The bar moves by itself only while a soldier is on the way. With spawnerTime 5 and durTime 2
    // it runs from 2 to 5 over 3; otherwise it stays at the value set above.
    if (driver.isRunning && driver.redAutoSpawner && slot.CanCreate() && wait > 0) {
        bar_Progress->TweenValue(slot.spawnerTime, wait).FollowTimeScale();
    }
}

}  // namespace screens::fight
