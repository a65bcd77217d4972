#include "data/proxies/FightDataProxy.h"

#include <algorithm>

#include "data/Lists.h"
#include "data/Saturate.h"
#include "data/proxies/DataProxyExtension.h"

namespace data {

namespace NoticeEvent = frame::NoticeEvent;

namespace {

constexpr int kTopSpeed = 5;
constexpr int kLongestHookSeconds = 4 * 60 * 60;

/// The list, made empty if it was unset.
template <class List>
List& Opened(std::optional<List>& list) {
    return list ? *list : list.emplace();
}

}  // namespace

void FightDataProxy::Init() {
    fightFile_ = DataProxyExtension::GetFileData<FightFile>();
    std::vector<int>& slots = fightEcsFormation();
    slots.resize(kFormationSlots, kEmptySlot);
    for (auto slot = slots.begin(); slot != slots.end(); ++slot) {
        if (std::find(slots.begin(), slot, *slot) != slot) *slot = kEmptySlot;  // A general stands in one slot only.
    }
    for (const LevelCompletePtr& record : Clears()) LiftToZero(record->time);
    for (const HookPtr& team : Hooks()) {
        team->generalIds.resize(kHookSlots, kEmptySlot);
        LiftToZero(team->durTime);
        // The yield grows with it, and collecting millions of pieces would hang the game.
        team->totalTime = std::clamp(team->totalTime, 0, kLongestHookSeconds);
    }
    // It becomes the time scale: at 0 the game would stand still, and at a million a frame would never end.
    if (FightSpeed() < 1 || FightSpeed() > kTopSpeed) SetFightSpeed(1);
    LiftToZero(fightFile_->autoPickupTime, fightFile_->totalLevelTime);
}

void FightDataProxy::Run() {
    RegistNotice(true, NoticeEvent::TECHNOLOGY_CHANGE, this, &FightDataProxy::TechnologyChange);
    RegistNotice(true, NoticeEvent::TECHNOLOGY_SYNC, this, &FightDataProxy::UpdateCacheData);
}

std::vector<int>& FightDataProxy::fightEcsFormation() const {
    return Opened(fightFile_->fightEcsFormation);
}

HookList& FightDataProxy::Hooks() const {
    return Opened(fightFile_->hookVos);
}

LevelCompleteList& FightDataProxy::Clears() const {
    return Opened(fightFile_->levelCompleteVos);
}

bool FightDataProxy::CompleteEcsFight(int id, int time) {
    if (time < 0) return false;
    if (const LevelCompletePtr record = GetLevelCompleteVo(id)) {
        if (time >= record->time) return false;
        record->time = time;
    } else {
        Clears().push_back(std::make_shared<LevelCompleteVo>(LevelCompleteVo{id, time}));
    }
    return true;
}

LevelCompletePtr FightDataProxy::GetLevelCompleteVo(int id) const {
    return FindBy(Clears(), &LevelCompleteVo::id, id);
}

int FightDataProxy::GetMaxCompleteLevelId() const {
    int highest = 1;
    for (const LevelCompletePtr& record : Clears()) highest = std::max(highest, record->id);
    return highest;
}

HookPtr FightDataProxy::GetHookVo(int chapterId) const {
    return FindBy(Hooks(), &HookVo::chapterId, chapterId);
}

void FightDataProxy::RemoveHookVo(const HookPtr& hookVo) {
    Remove(Hooks(), hookVo.get());
}

void FightDataProxy::HookRun(float durTime) {
    // The notices wait for the end of the walk, since a listener may collect the team and so remove it.
    std::vector<int> finishedChapters;
    for (const HookPtr& team : Hooks()) {
        if (team->IsComplete()) continue;
        team->durTime += durTime;
        if (team->IsComplete()) finishedChapters.push_back(team->chapterId);
    }
    for (const int chapterId : finishedChapters) SendNotice(NoticeEvent::ECS_HOOK_COMPLETE, chapterId);
}

void FightDataProxy::SpeedHookVo(const HookPtr& hookVo) {
    hookVo->durTime = static_cast<float>(hookVo->totalTime);
    const int chapterId = hookVo->chapterId;
    SendNotice(NoticeEvent::ECS_HOOK_COMPLETE, chapterId);
}

}  // namespace data
