/*
 * Shows the first general's picture and waits for a tap before opening the battle scene. Startup
 * plays the animation, and its end calls ShowGuide, which is what makes the panel react to taps.
 */
#include "screens/role/UI_CreateRoleCompletePanel.h"

#include "data/proxies/GeneralDataProxy.h"
#include "frame/Names.h"
#include "shell/common/RenderUtl.h"
#include "tables/GeneralDicTable.h"

namespace screens {

void UI_CreateRoleCompletePanel::Startup() {
    if (const auto& general = data::GeneralDataProxy::Inst().firstGeneralVo) {
        shell::RenderUtl::ShowPicture(*img_Head, general->generalDicVo->HeadIcon);
    }
    t_Show->Play({this, &UI_CreateRoleCompletePanel::ShowGuide});
}

void UI_CreateRoleCompletePanel::Reset() {
    // The listener must go, or a tap during the next showing would count before the animation has
    // ended.
    onClick.Remove({this, &UI_CreateRoleCompletePanel::CreateRoleComplete});
}

void UI_CreateRoleCompletePanel::ShowGuide() {
    onClick.Add({this, &UI_CreateRoleCompletePanel::CreateRoleComplete});
}

void UI_CreateRoleCompletePanel::CreateRoleComplete() {
    // The module is closed first, and then the scene is asked for.
    CloseModule();
    SendNotice(frame::SystemEvent::OPEN_SCENE, frame::SceneName::EcsFight);
}

void UI_CreateRoleCompletePanel::CloseModule() {
    SendNotice(frame::SystemEvent::CLOSE_MODULE, frame::ModuleName::CreateRole);
}

}  // namespace screens
