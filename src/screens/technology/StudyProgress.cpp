/*
 * Finds where the player stands in one technology by comparing its unlock rows with the levels
 * already unlocked, and tells which conditions hold back the next level. The result is a snapshot,
 * so callers must ask again after an unlock.
 */
#include "screens/technology/StudyProgress.h"

#include "data/proxies/FightDataProxy.h"
#include "data/proxies/TechnologyDataProxy.h"
#include "frame/LogUtl.h"
#include "tables/DicManager.h"

namespace screens::technology {

namespace {
bool IsStudied(tables::TechnologyId id, int level) {
    return data::TechnologyDataProxy::Inst().GetUnlockTechnologyVo(id, level) != nullptr;
}
}  // namespace

std::optional<StudyProgress> StudyProgress::Of(tables::TechnologyId technologyId) {
    const auto rows = tables::DicManager::Inst().TechnologyUnlockDicTable().GetTechnologyUnlockGroupById(technologyId);
    if (rows.empty()) {
        frame::LogUtl::LogWarning(fmt::format("不存在的科技解锁ID {0}", static_cast<int>(technologyId)));
        return std::nullopt;
    }
    StudyProgress progress;
    // Stops at the first row not studied, so the rows must come in rising level order. With levels
    // 1 and 2 of 3 studied, `studied` is row 2 and `next` is row 3.
    for (const tables::TechnologyUnlockDicVo* row : rows) {
        if (!IsStudied(row->TechId, row->TechLv)) {
            progress.next = row;
            break;
        }
        progress.studied = row;
    }
    return progress;
}

bool StudyProgress::LacksTechnology() const {
    // A zero PreTechId means that no other technology is needed.
    return next->PreTechId != tables::TechnologyId{} && !IsStudied(next->PreTechId, next->PreTechLv);
}

bool StudyProgress::LacksLevel() const {
    // Equality is enough: for LevelId 5, a highest completed level of 4 falls short and 5 does.
    return data::FightDataProxy::Inst().GetMaxCompleteLevelId() < next->LevelId;
}

}  // namespace screens::technology
