/*
 * Shows a chapter on the map as closed, contested or won, with a star for each level and a red
 * point for a returned team. CheckOpen does the full setup and comes first, as it stores the
 * chapterId that CheckRedPoint and the click depend on. CheckRedPoint can then be repeated alone.
 */
#include "screens/fight/map/UI_ChapterRender.h"

#include "screens/fight/UI_LevelStar.h"
#include "screens/fight/map/Chapters.h"
#include "tables/DicManager.h"

namespace screens::fight {

using Chapters::IsPassed;

void UI_ChapterRender::CheckOpen(int id) {
    chapterId = id;
    SetText(Chapters::Row(id).Name);

    const auto& table = tables::DicManager::Inst().LevelDicTable();
    const auto levels = table.GetChapterLevelDicVos(id);
    // Null means that no level comes before this chapter, which is therefore open from the start.
    const auto* previous = table.GetLeftLevelDicVo(levels.at(0)->Id);
    if (previous == nullptr || IsPassed(*previous)) {
        // The last level stands for the whole chapter, since passing is judged by the highest
        // completed id.
        ShowOpen(IsPassed(*levels.back()));
    } else {
        ShowClose();
    }

    list_Star->SetItemCount(levels.size());
    for (int i = 0; i < list_Star->ItemCount(); ++i) {
        list_Star->ItemAt<UI_LevelStar>(i).c_State->SetPage(IsPassed(*levels[i]) ? 1 : 0);
    }
    CheckRedPoint();
    onClick.Add({this, &UI_ChapterRender::ShowChapterPanel});
}

void UI_ChapterRender::CheckRedPoint() {
    img_RedPoint->SetVisible(Chapters::HasFinishedHook(chapterId));
}

void UI_ChapterRender::ShowOpen(bool isWon) {
    isOpen = true;
    SetGrayed(false);
    mcEffect->SetPlaying(true);
    c_State->SetPage(isWon ? kWon : kContested);
}

void UI_ChapterRender::ShowClose() {
    isOpen = false;
    SetGrayed(true);
    mcEffect->SetPlaying(false);
    c_State->SetPage(kClosed);
}

void UI_ChapterRender::ShowChapterPanel() {
    // A closed stronghold still receives clicks, but they lead nowhere.
    if (isOpen) SendNotice(frame::NoticeEvent::ECS_CHAPTER_PANEL_SHOW, chapterId);
}

}  // namespace screens::fight
