#pragma once

#include <memory>
#include <vector>

#include "data/files/SaveFiles.h"
#include "data/proxies/IDataProxy.h"
#include "data/values/HookVo.h"
#include "data/values/LevelCompleteVo.h"
#include "frame/Singleton.h"
#include "frame/notices/INotice.h"
#include "tables/ids/TechnologyId.h"

namespace data {

/// The formation, the levels cleared, the idle battles and the battle's settings.
class FightDataProxy : public frame::Singleton<FightDataProxy>, public IDataProxy, public frame::INotice {
public:
    void Init() override;
    void Run() override;

    /// The saved list itself: a general id or `kEmptySlot` for each of the `kFormationSlots`.
    [[nodiscard]] std::vector<int>& fightEcsFormation() const;

    /// 1 or more.
    [[nodiscard]] int FightSpeed() const { return fightFile_->fightSpeed; }
    void SetFightSpeed(int speed) { fightFile_->fightSpeed = speed; }
    /// Whether damage numbers are shown.
    [[nodiscard]] bool HitTxtShow() const { return fightFile_->hitTxtShow; }
    void SetHitTxtShow(bool show) { fightFile_->hitTxtShow = show; }
    /// Seconds of automatic pick-up left.
    [[nodiscard]] float AutoPickupTime() const { return fightFile_->autoPickupTime; }
    void SetAutoPickupTime(float seconds) { fightFile_->autoPickupTime = seconds; }
    /// Real seconds spent in levels.
    [[nodiscard]] float TotalLevelTime() const { return fightFile_->totalLevelTime; }
    void SetTotalLevelTime(float seconds) { fightFile_->totalLevelTime = seconds; }

    /// Records a clear in `time` whole seconds. True for the first clear and for a new best time.
    bool CompleteEcsFight(int id, int time);
    /// Null for a level never cleared.
    [[nodiscard]] LevelCompletePtr GetLevelCompleteVo(int id) const;
    [[nodiscard]] bool IsCompleteLevel(int id) const { return GetLevelCompleteVo(id) != nullptr; }
    /// The highest id cleared; 1 when there is none.
    [[nodiscard]] int GetMaxCompleteLevelId() const;

    [[nodiscard]] const HookList& hookVos() const { return Hooks(); }
    /// The chapter's team, or null.
    [[nodiscard]] HookPtr GetHookVo(int chapterId) const;
    void AddHookVo(HookPtr hookVo) { Hooks().push_back(std::move(hookVo)); }
    void RemoveHookVo(const HookPtr& hookVo);
    /// Moves the teams on by real seconds, and sends ECS_HOOK_COMPLETE (the chapter id) for each that now finishes.
    void HookRun(float durTime);
    /// Finishes the team's battle at once, with the same notice.
    void SpeedHookVo(const HookPtr& hookVo);

    /// Heard, though no battle record depends on a technology.
    void TechnologyChange(tables::TechnologyId /*technologyId*/) {}
    void UpdateCacheData() {}

private:
    [[nodiscard]] HookList& Hooks() const;
    [[nodiscard]] LevelCompleteList& Clears() const;

    std::shared_ptr<FightFile> fightFile_ = std::make_shared<FightFile>();
};

}  // namespace data
