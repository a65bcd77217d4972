/*
 * Fills one team slot from a general and remembers its index, or turns the slot to its empty page.
 */
#include "screens/fight/map/UI_HookUnit.h"

#include <utility>

#include "data/TextUtl.h"
#include "data/values/GeneralVo.h"
#include "shell/common/RenderUtl.h"
#include "tables/GeneralDicTable.h"

namespace screens::fight {

void UI_HookUnit::ShowGeneralVo(data::GeneralPtr general, int index) {
    generalVo = std::move(general);
    formationIndex = index;
    c_State->SetPage(generalVo ? kFilled : kEmpty);
    // An empty slot leaves the name, level and picture as they were, since the table row is
    // reached through the general.
    if (!generalVo) return;

    const tables::GeneralDicVo& row = *generalVo->generalDicVo;
    txt_Name->SetText(row.Name);
    txt_Level->SetText(data::TextUtl::GetLv(generalVo->level));
    shell::RenderUtl::ShowPicture(*img_Head, row.HeadIcon);
    shell::RenderUtl::ShowQuality(*c_Quality, row.Quality);
    comUnitType->ShowUnitType(row.UnitType);
}

}  // namespace screens::fight
