/*
 * Fills one bubble with the portrait from a general's table row and with a text that the caller
 * has already looked up.
 */
#include "screens/fight/UI_EcsFightDialogRender.h"

#include "shell/common/RenderUtl.h"
#include "tables/GeneralDicTable.h"

namespace screens::fight {

void UI_EcsFightDialogRender::ShowDialog(const tables::GeneralDicVo& generalDicVo, std::string_view dialogTxt) {
    shell::RenderUtl::ShowPicture(*img_Head, generalDicVo.HeadIcon);
    txt_Content->SetText(dialogTxt);
}

}  // namespace screens::fight
