/*
 * Shows a soldier's table row and reports its id when clicked.
 */
#include "shell/common/UI_ComUnitTypeRender.h"

#include "tables/DicManager.h"

namespace shell {

void UI_ComUnitTypeRender::UpdateInfo(tables::UnitId unitId, engine::Callback<tables::UnitId> call) {
    unitDicVo = tables::DicManager::Inst().EcsUnitDicTable().GetEcsUnitDicVoById(unitId);
    // An unknown id empties the name and keeps the old badge; clicks on the card are then ignored.
    txt_Name->SetText(unitDicVo != nullptr ? unitDicVo->Name : "");
    if (unitDicVo != nullptr) comUnitType->ShowUnitType(unitDicVo->UnitType);
    img_Select->SetVisible(false);
    selectCall = std::move(call);
    // Added at every update, so it relies on Add holding an equal handler once.
    onClick.Add({this, &UI_ComUnitTypeRender::UnitTypeSelect});
}

void UI_ComUnitTypeRender::UnitTypeSelect() {
    if (unitDicVo != nullptr) selectCall(unitDicVo->Id);
}

}  // namespace shell
