/*
 * Fills a card with a general's row and marks or unmarks it as the choice.
 */
#include "screens/role/UI_FirstGeneralRender.h"

#include "shell/common/RenderUtl.h"
#include "shell/common/UI_ComUnitType.h"
#include "tables/GeneralDicTable.h"

namespace screens {

void UI_FirstGeneralRender::ShowGeneralInfo(const tables::GeneralDicVo& row) {
    // The card keeps the address, so the row must outlive it. The panel reads it back on a tap.
    generalDicVo = &row;
    txt_Name->SetText(row.Name);
    shell::RenderUtl::ShowPicture(*img_Head, row.HeadIcon);
    comUnitType->ShowUnitType(row.UnitType);
    ShowSelectImg(false);
}

void UI_FirstGeneralRender::ShowSelectImg(bool isShow) {
    img_Select->SetVisible(isShow);
    SetSelected(isShow);
}

}  // namespace screens
