/*
 * Keeps the general given to it and shows his quality, portrait and name.
 */
#include "shell/common/UI_ComGeneralSelectRender.h"

#include "data/values/GeneralVo.h"
#include "shell/common/RenderUtl.h"
#include "tables/DicManager.h"

namespace shell {

void UI_ComGeneralSelectRender::ShowGeneralInfo(const data::GeneralPtr& general) {
    generalVo = general;
    c_State->SetPage(generalVo ? 1 : 0);
    // The previous general's name and portrait stay set; the state page alone tells the slot is
    // empty.
    if (!generalVo) return;
    const tables::GeneralDicVo& row = *generalVo->generalDicVo;
    RenderUtl::ShowQuality(*c_Quality, row.Quality);
    RenderUtl::ShowPicture(*img_Head, row.HeadIcon);
    txt_Name->SetText(row.Name);
}

}  // namespace shell
