#include "screens/fight/UI_EcsFightDialogRender.h"

#include "frame/assets/ResUtl.h"
#include "tables/GeneralDicTable.h"

namespace screens::fight {

void UI_EcsFightDialogRender::ShowDialog(const tables::GeneralDicVo& generalDicVo, std::string_view dialogTxt) {
    img_Head->SetUrl(frame::ResUtl::GetCommonUrl(generalDicVo.HeadIcon));
    txt_Content->SetText(dialogTxt);
}

}  // namespace screens::fight
