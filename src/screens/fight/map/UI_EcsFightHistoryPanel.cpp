/*
 * Lists the levels of the table and passes a chosen one on to be fought. InitPanel sets the
 * renderer, Startup sets the item count, and each cell gets its row together with StartFight as
 * its callback. The choice goes out as the same notice that the chapter pop-up sends, and then the
 * panel closes.
 */
#include "screens/fight/map/UI_EcsFightHistoryPanel.h"

#include "screens/fight/map/UI_EcsFightHistoryRender.h"
#include "tables/DicManager.h"

namespace screens::fight {
namespace {

// Returns a reference, because the cells keep the addresses of the rows.
const auto& Levels() {
    return tables::DicManager::Inst().LevelDicTable().DataList();
}

}  // namespace

void UI_EcsFightHistoryPanel::InitPanel(const std::any& /*args*/) {
    // Must be in place before Startup sets the item count.
    list_History->itemRenderer = {this, &UI_EcsFightHistoryPanel::UpdateHistoryRender};
}

void UI_EcsFightHistoryPanel::RegistListeners(bool isRegist) {
    RegistListener(isRegist, img_Mask->onClick, this, &UI_EcsFightHistoryPanel::HideAndRemoveFromParent);
    RegistListener(isRegist, btn_Close->onClick, this, &UI_EcsFightHistoryPanel::HideAndRemoveFromParent);
}

void UI_EcsFightHistoryPanel::Startup() {
    list_History->SetItemCount(Levels().size());
}

void UI_EcsFightHistoryPanel::UpdateHistoryRender(int index, engine::ui::Object& item) {
    item.Cast<UI_EcsFightHistoryRender>().ShowLevel(Levels()[index], {this, &UI_EcsFightHistoryPanel::StartFight});
}

void UI_EcsFightHistoryPanel::StartFight(const tables::LevelDicVo* levelDicVo) {
    SendNotice(frame::NoticeEvent::ECS_LEVEL_CHOOSE_START, levelDicVo);
    HideAndRemoveFromParent();
}

}  // namespace screens::fight
