/*
 * Answers questions about progress from the chapter table and the fight data, and keeps no state
 * of its own.
 */
#include "screens/fight/map/ChapterProgress.h"

#include "data/Rows.h"
#include "data/proxies/FightDataProxy.h"

namespace screens::fight::ChapterProgress {

const tables::ChapterDicVo& Row(int chapterId) {
    const auto* row = data::Tables().ChapterDicTable().GetChapterDicVoById(chapterId);
    if (row == nullptr) throw engine::Error("There is no chapter {}.", chapterId);
    return *row;
}

bool IsPassed(const tables::LevelDicVo& level) {
    // Relies on ids that rise in playing order: with 12 as the highest completed id, 12 is passed
    // and 13 is not.
    return level.Id <= data::FightDataProxy::Inst().GetMaxCompleteLevelId();
}

bool HasFinishedHook(int chapterId) {
    const data::HookPtr team = data::FightDataProxy::Inst().GetHookVo(chapterId);
    return team && team->IsComplete();
}

}  // namespace screens::fight::ChapterProgress
