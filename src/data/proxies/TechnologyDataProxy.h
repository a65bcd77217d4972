#pragma once

#include <memory>

#include "data/files/SaveFiles.h"
#include "data/proxies/IDataProxy.h"
#include "data/values/TechnologyVo.h"
#include "data/values/UnlockTechnologyVo.h"
#include "frame/Singleton.h"
#include "frame/notices/INotice.h"

namespace data {

/// Two lists: the unlocks studied in the tree, which are saved, and the technologies in force in this run (cards and
/// talents), which are not. A lookup that finds nothing gives null, or 0.
class TechnologyDataProxy : public frame::Singleton<TechnologyDataProxy>, public IDataProxy, public frame::INotice {
public:
    void Init() override;
    void Run() override {}

    /// Records the level unless it is known, sends TECHNOLOGY_UNLOCK (`TechnologyId`), then unlocks what comes with it.
    void UnlockTechnology(tables::TechnologyId technologyId, int level);
    [[nodiscard]] UnlockTechnologyPtr GetUnlockTechnologyVo(tables::TechnologyId technologyId, int level) const;
    /// The highest unlock above level 0, its level row, and that row's value.
    [[nodiscard]] UnlockTechnologyPtr GetUnlcokMaxTechnologyVo(tables::TechnologyId technologyId) const;
    [[nodiscard]] const tables::TechnologyLevelDicVo* GetUnlcokMaxTechnologyLevelDicVo(
        tables::TechnologyId technologyId) const;
    [[nodiscard]] int GetUnlcokMaxTechnologyVoAddValue(tables::TechnologyId technologyId) const;
    /// Without a notice.
    void RemoveAllUnlockTechnology() { technologyFile_->unLockTechnologyVoList.Clear(); }

    /// Adds or raises a technology of this run and sends TECHNOLOGY_CHANGE (`TechnologyId`).
    void UpgradeTechnology(tables::TechnologyId technologyId, int upgradeValue);
    /// Sends TECHNOLOGY_CHANGE if it was held.
    void RemoveTechnology(tables::TechnologyId technologyId);
    /// Without a notice.
    void RemoveTechnologyByType(tables::TechnologyType technologyType);
    /// Makes the run's list copies of these, and sends TECHNOLOGY_SYNC.
    void SyncTechnology(const TechnologyList& technologyVos);
    /// Empties the run's list, without a notice.
    void SyncTechnology(std::nullptr_t) { technologyFile_->technologyVoList.clear(); }

    [[nodiscard]] const TechnologyList& GetOwneTechnologyVos() const { return technologyFile_->technologyVoList; }
    [[nodiscard]] TechnologyPtr GetTechnologyVoById(tables::TechnologyId technologyId) const;
    [[nodiscard]] bool HasStudyTechnology(tables::TechnologyId technologyId) const;
    [[nodiscard]] int GetTechnologyAddValueById(tables::TechnologyId technologyId) const;
    [[nodiscard]] TechnologyList GetTechnologysByType(tables::TechnologyType technologyType) const;

private:
    void UnlockFollowUps(tables::TechnologyId technologyId);

    std::shared_ptr<TechnologyFile> technologyFile_ = std::make_shared<TechnologyFile>();
};

}  // namespace data
