/*
 * Leads through the creation of a role by closing one child panel and opening the next. Each panel
 * reports its end with a notice, and the handler bound to that notice opens what follows. A new
 * player begins with the name, and others go straight to the choice of a general. The handlers
 * also call one another to pass over steps that show nothing.
 */
#include "screens/role/UI_CreateRoleMain.h"

#include "data/proxies/PlayerDataProxy.h"
#include "data/proxies/TechnologyDataProxy.h"
#include "screens/ChildPanel.h"
#include "screens/role/UI_CreateRoleCompletePanel.h"
#include "screens/role/UI_FirstGeneralPanel.h"
#include "screens/role/UI_NaturalChoosePanel.h"
#include "screens/role/UI_RoleNamePanel.h"

namespace screens {

namespace {

// A panel's pointer is null until the panel is first shown, as with roleNamePanel for a player who
// already has a name.
void CloseIfMade(frame::IContainer* step) {
    if (step != nullptr) step->HideAndRemoveFromParent();
}

}  // namespace

void UI_CreateRoleMain::RegistNotices(bool isRegist) {
    using namespace frame::NoticeEvent;
    RegistNotice(isRegist, CREATE_NAME_COMPLETE, this, &UI_CreateRoleMain::ShowSelectGeneralPanel);
    RegistNotice(isRegist, CREATE_SELECE_COMPLETE, this, &UI_CreateRoleMain::ShowNaturalChoosePanel);
    RegistNotice(isRegist, CREATE_CHOOSE_NATURAL_COMPLETE, this, &UI_CreateRoleMain::ShowAreaChoosePanel);
    RegistNotice(isRegist, CREATE_SELECT_AREA_COMPLETE, this, &UI_CreateRoleMain::ShowCompletePanel);
}

void UI_CreateRoleMain::Startup() {
    if (data::PlayerDataProxy::Inst().IsNewPlayer()) {
        ShowChildPanel(*this, roleNamePanel);
    } else {
        ShowSelectGeneralPanel();
    }
}

void UI_CreateRoleMain::Reset() {
    // The earlier panels are closed by the step that follows them. The last one has no such step
    // here.
    CloseIfMade(completePanel);
}

void UI_CreateRoleMain::ShowSelectGeneralPanel() {
    CloseIfMade(roleNamePanel);
    ShowChildPanel(*this, firstGeneralPanel);
}

void UI_CreateRoleMain::ShowNaturalChoosePanel() {
    CloseIfMade(firstGeneralPanel);
    // No panel opens for this step, so the flow runs on at once to the technologies and the call
    // to arms.
    ShowAreaChoosePanel();
}

void UI_CreateRoleMain::ShowAreaChoosePanel() {
    CloseIfMade(naturalChoosePanel);
    // The technology proxy receives the player's technologies before the panel that leads into
    // battle appears.
    data::TechnologyDataProxy::Inst().SyncTechnology(data::PlayerDataProxy::Inst().TechnologyVoList());
    ShowCompletePanel();
}

void UI_CreateRoleMain::ShowCompletePanel() {
    ShowChildPanel(*this, completePanel);
}

}  // namespace screens
