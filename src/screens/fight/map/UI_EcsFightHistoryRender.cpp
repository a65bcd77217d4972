/*
 * Shows a level's name, picture and best time, and passes a click on its button to the callback it
 * was given. A saved record is what makes the level count as won here, not the highest completed
 * id.
 */
#include "screens/fight/map/UI_EcsFightHistoryRender.h"

#include <utility>

#include "data/TextUtl.h"
#include "data/proxies/FightDataProxy.h"
#include "screens/fight/map/Chapters.h"
#include "tables/LevelDicTable.h"

namespace screens::fight {

void UI_EcsFightHistoryRender::ShowLevel(const tables::LevelDicVo& level, FightCall call) {
    // Keeps just the address, so the row must outlive the cell's use of it.
    level_ = &level;
    fightCall_ = std::move(call);
    txt_Title->SetText(level.Name);
    img_Stronghold->SetIcon(Chapters::Stronghold(level.ChapterId));

    const auto record = data::FightDataProxy::Inst().GetLevelCompleteVo(level.Id);
    c_State->SetPage(record ? kWon : kNotWon);
    if (record) {
        txt_Time->SetText(data::TextUtl::GetTimeFormat1(static_cast<float>(record->time)));
        btn_Fight->onClick.Add({this, &UI_EcsFightHistoryRender::Fight});
    } else {
        // The cell may have shown a won level before, whose handler would otherwise remain.
        btn_Fight->onClick.Remove({this, &UI_EcsFightHistoryRender::Fight});
    }
}

}  // namespace screens::fight
