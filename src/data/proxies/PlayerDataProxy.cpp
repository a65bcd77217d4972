/*
 * Keeps the part of the player's record that outlasts a single game and edits it in place through
 * playerFile_. Init swaps the default file for the stored one and readies its talents and
 * achievements, so edits made before it do not reach the stored file.
 */
#include "data/proxies/PlayerDataProxy.h"

#include "data/Lists.h"
#include "data/Rows.h"
#include "data/Saturate.h"
#include "data/proxies/DataProxyExtension.h"

namespace data {

void PlayerDataProxy::Init() {
    playerFile_ = DataProxyExtension::GetFileData<PlayerFile>();
    LiftToZero(playerFile_->natural, playerFile_->totalNatural, playerFile_->winNum, playerFile_->playNum);
    for (const TechnologyPtr& talent : playerFile_->technologyVoList) {
        LiftToZero(talent->addValue, talent->lv);
        talent->LoadInit();
    }
    for (const AchievementPtr& achievement : playerFile_->achievementVoList) achievement->LoadInit();
}

void PlayerDataProxy::PlayeAgain() {
    playerFile_->playNum = SaturatingAdd(playerFile_->playNum, 1);
}

void PlayerDataProxy::AddNatural(int num) {
    playerFile_->natural = SaturatingAdd(playerFile_->natural, num);
    // Both counters grow by the same amount, since ResetNatural later copies this one back into
    // natural.
    playerFile_->totalNatural = SaturatingAdd(playerFile_->totalNatural, num);
}

bool PlayerDataProxy::UseNatural(int useNum) {
    if (playerFile_->natural < useNum) return false;
    // The subtraction runs in 64 bits, so it cannot overflow an int before Saturate narrows it: 10
    // points less 3 leaves 7.
    playerFile_->natural = Saturate(std::int64_t{playerFile_->natural} - useNum);
    return true;
}

void PlayerDataProxy::ResetNatural() {
    // With 30 points ever gained and 12 left, natural returns to 30.
    playerFile_->natural = playerFile_->totalNatural;
    playerFile_->technologyVoList.Clear();
}

TechnologyPtr PlayerDataProxy::GetTechnologyVoById(tables::TechnologyId technologyId) const {
    return FindBy(TechnologyVoList(), &TechnologyVo::technologyId, technologyId);
}

void PlayerDataProxy::UpgradeTechnologyLv(tables::TechnologyId technologyId, int upgradeLv) {
    TechnologyPtr talent = GetTechnologyVoById(technologyId);
    if (!talent) {
        talent = std::make_shared<TechnologyVo>(technologyId);
        // An id without a table row is logged and never enters the saved list.
        if (talent->dicVo == nullptr) return LogUnknown("technology", technologyId);
        playerFile_->technologyVoList.push_back(talent);
    }
    talent->lv = SaturatingAdd(talent->lv, upgradeLv);
    // The talent is loaded again because its level has just changed.
    talent->LoadInit();
}

AchievementPtr PlayerDataProxy::GetAchievementVo(tables::AchievementId achievementId) const {
    return FindBy(playerFile_->achievementVoList, &AchievementVo::achievementId, achievementId);
}

void PlayerDataProxy::ChangeAchievement(const AchievementPtr& achievementVo) {
    if (const AchievementPtr best = GetAchievementVo(achievementVo->achievementId)) {
        best->isNew = achievementVo->isNew;
        best->args = achievementVo->args;
    } else {
        // From here on the list shares the caller's object, so later changes to it also change the
        // record.
        playerFile_->achievementVoList.push_back(achievementVo);
    }
}

}  // namespace data
