#include "screens/fight/UI_EcsFightUnit.h"

#include <algorithm>
#include <utility>

#include "battle/driver/EcsFightManager.h"
#include "data/TextUtl.h"
#include "data/proxies/GeneralDataProxy.h"
#include "frame/assets/ResUtl.h"
#include "tables/DicManager.h"

namespace screens::fight {
namespace {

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
        img_Head->SetUrl(frame::ResUtl::GetCommonUrl(general.generalDicVo->HeadIcon));
        txt_Name->SetText(general.generalDicVo->Name);
        if (const auto* unit = tables::DicManager::Inst().EcsUnitDicTable().GetEcsUnitDicVoById(general.unitId)) {
            comUnitType->ShowUnitType(unit->UnitType);
        }
        c_Quality->SetPage(general.generalDicVo->Quality - 1);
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
    if (driver.isRunning && driver.redAutoSpawner && slot.CanCreate() && wait > 0) {
        bar_Progress->TweenValue(slot.spawnerTime, wait).FollowTimeScale();
    }
}

}  // namespace screens::fight
