/*
 * Fills the panel with the player's name, official title, number of generals and achievements, and
 * answers its two buttons. One button sends the notice that opens the fight scene; the other
 * builds a dialog whose answer runs Restart. InitPanel stores the achievement rows, and
 * RenderAchievement later reads them by list index.
 */
#include "shell/login/UI_LoginMain.h"

#include "data/files/DataFileManager.h"
#include "data/proxies/DataProxyManager.h"
#include "data/proxies/GeneralDataProxy.h"
#include "data/proxies/ItemDataProxy.h"
#include "data/proxies/PlayerDataProxy.h"
#include "data/values/AchievementVo.h"
#include "frame/Names.h"
#include "frame/notices/SystemEvent.h"
#include "shell/common/UI_ComAchievementRender.h"
#include "shell/modules/GameUIManager.h"
#include "tables/DicManager.h"

namespace shell {

using data::PlayerDataProxy;

void UI_LoginMain::InitPanel(const std::any& /*args*/) {
    const auto& tables = tables::DicManager::Inst();
    const int honor = data::ItemDataProxy::Inst().GetItemNum(tables::ItemID::HONOR);
    txt_PlayerName->SetText(PlayerDataProxy::Inst().PlayerName());
    // The title follows from how many HONOR items the player holds.
    txt_OfficialName->SetText(tables.WorldOfficialDicTable().GetCurrentOfficialDicVo(honor)->Name);
    txt_generalNum->SetText(std::to_string(data::GeneralDataProxy::Inst().GeneralVos().size()));
    achievementDicVos = tables.AchievementDicTable().GetRankAchievementDicVos();
    list_Rank->itemRenderer = {this, &UI_LoginMain::RenderAchievement};
    // The count has to equal the vector's size, since RenderAchievement indexes the vector without
    // a check.
    list_Rank->SetItemCount(achievementDicVos.size());
}

void UI_LoginMain::RegistListeners(bool isRegist) {
    RegistListener(isRegist, btn_Go->onClick, this, &UI_LoginMain::EnterGame);
    RegistListener(isRegist, btn_Again->onClick, this, &UI_LoginMain::OfferRestart);
}

void UI_LoginMain::Reset() {
    if (againPanel) againPanel->HideAndRemoveFromParent();
}

void UI_LoginMain::RenderAchievement(int index, engine::ui::Object& item) const {
    const tables::AchievementDicVo& row = *achievementDicVos[index];
    const data::AchievementPtr earned = PlayerDataProxy::Inst().GetAchievementVo(row.Id);
    auto& render = item.Cast<UI_ComAchievementRender>();
    // A row that the player has not earned has no record: it is drawn without arguments and not
    // marked as new.
    render.UpdateAchievement(row, earned ? earned->args : std::nullopt);
    render.ShowNew(earned && earned->isNew);
}

void UI_LoginMain::EnterGame() {
    SendNotice(frame::SystemEvent::OPEN_SCENE, frame::SceneName::EcsFight);
}

void UI_LoginMain::OfferRestart() {
    // Reset only hides the dialog and keeps the handle, so an earlier one is disposed here before
    // it is replaced.
    if (againPanel) againPanel->Dispose();
    againPanel = UI_AgainPanel::CreateInstance();
    againPanel->ShowPanelInfo(point, {this, &UI_LoginMain::Restart});
    againPanel->Show();
    GameUIManager::Inst().AddToLayerAndFullScreeen(againPanel.Get(), ModuleLayerType::alert);
}

void UI_LoginMain::Restart(bool hasWatchedVideo) {
    // With point at 30, a watched video brings 60 and a plain restart 30.
    PlayerDataProxy::Inst().AddNatural(hasWatchedVideo ? 2 * point : point);
    PlayerDataProxy::Inst().PlayeAgain();
    data::DataFileManager::Inst().ResetFile();
    data::DataProxyManager::Inst().Reload();
    SendNotice(frame::SystemEvent::OPEN_MODULE, frame::ModuleName::CreateRole);
    againPanel->HideAndRemoveFromParent();
}

}  // namespace shell
