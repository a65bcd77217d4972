/*
 * Shows the first general's head icon when the panel is set up, and leaves the picture alone when
 * there is no such general.
 */
#include "screens/top/UI_GeneralAssistant.h"

#include "data/proxies/GeneralDataProxy.h"
#include "shell/common/RenderUtl.h"
#include "tables/GeneralDicTable.h"

namespace screens {

void UI_GeneralAssistant::InitPanel(const std::any& /*args*/) {
    if (const auto& general = data::GeneralDataProxy::Inst().firstGeneralVo) {
        shell::RenderUtl::ShowPicture(*img_Head, general->generalDicVo->HeadIcon);
    }
}

}  // namespace screens
