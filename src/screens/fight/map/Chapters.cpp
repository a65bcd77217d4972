/*
 * Looks up chapters, their pictures and the player's progress in the tables and the fight data,
 * keeping no state between calls.
 */
#include "screens/fight/map/Chapters.h"

#include "data/Rows.h"
#include "data/proxies/FightDataProxy.h"
#include "engine/ui/Package.h"

namespace screens::fight::Chapters {

const tables::ChapterDicVo& Row(int chapterId) {
    const auto* row = data::Tables().ChapterDicTable().GetChapterDicVoById(chapterId);
    if (row == nullptr) throw engine::Error("There is no chapter {}.", chapterId);
    return *row;
}

std::string Stronghold(int chapterId) {
    // Chapter 3 uses the picture "stronghold_3" of the "Kit" package, so each chapter shown needs
    // one named this way.
    return engine::ui::Package::Url("Kit", fmt::format("stronghold_{}", chapterId));
}

bool IsPassed(const tables::LevelDicVo& level) {
    return level.Id <= data::FightDataProxy::Inst().GetMaxCompleteLevelId();
}

bool HasFinishedHook(int chapterId) {
    const data::HookPtr team = data::FightDataProxy::Inst().GetHookVo(chapterId);
    // Without a team there is nothing to collect, so null counts as not finished.
    return team && team->IsComplete();
}

}  // namespace screens::fight::Chapters
