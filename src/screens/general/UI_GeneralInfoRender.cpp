/*
 * Fills the portrait from a general's table row and level. The page is switched before the null
 * check, so a null general still gets page 0 while the other controls are left alone.
 */
#include "screens/general/UI_GeneralInfoRender.h"

#include "data/values/GeneralVo.h"
#include "shell/common/RenderUtl.h"
#include "shell/common/UI_ComUnitType.h"
#include "tables/GeneralDicTable.h"

namespace screens {

void UI_GeneralInfoRender::ShowGeneralInfo(const data::GeneralPtr& generalVo) {
    c_State->SetPage(generalVo ? 1 : 0);
    if (!generalVo) return;
    const tables::GeneralDicVo& row = *generalVo->generalDicVo;
    comUnitType->ShowUnitType(row.UnitType);
    shell::RenderUtl::ShowQuality(*c_Quality, row.Quality);
    shell::RenderUtl::ShowPicture(*img_Head, row.HeadIcon);
    txt_Name->SetText(row.Name);
    txt_Intensity->SetText(shell::RenderUtl::GetIntensityText(generalVo->level));
    // The level image is hidden at level 0.
    img_Level->SetVisible(generalVo->level > 0);
}

}  // namespace screens
