/*
 * Binds the saved achievements to the live document and records new ones. A new entry is stamped,
 * linked to its row, stored, measured against the player's own record and only then announced, so
 * listeners run after both updates.
 */
#include "data/proxies/AchievementDataProxy.h"

#include <fmt/format.h>

#include "data/Rows.h"
#include "data/proxies/DataProxyExtension.h"
#include "data/proxies/PlayerDataProxy.h"
#include "data/proxies/TimeDataProxy.h"

namespace data {

void AchievementDataProxy::Init() {
    achievementFile_ = DataProxyExtension::GetFileData<AchievementFile>();
    for (const AchievementPtr& achievement : AchievementVoList()) achievement->LoadInit();
}

void AchievementDataProxy::AddNewAchievement(tables::AchievementId achievementId,
                                             const std::vector<std::string>& args) {
    const auto earned = std::make_shared<AchievementVo>();
    earned->achievementId = achievementId;
    // Day 12 with the args a and b gives "12,a,b"; without args it gives "12,".
    earned->args = fmt::format("{},{}", TimeDataProxy::Inst().GameTime(), fmt::join(args, ","));
    earned->LoadInit();
    if (earned->dicVo == nullptr) return LogUnknown("achievement", achievementId);
    achievementFile_->achievementVoList.push_back(earned);

    const AchievementPtr best = PlayerDataProxy::Inst().GetAchievementVo(achievementId);
    // On a tie the player's record stays, so a second one on the same day isn't marked new.
    if (!best || earned->time < best->time) {
        earned->isNew = true;
        PlayerDataProxy::Inst().ChangeAchievement(earned);
    }
    SendNotice(frame::NoticeEvent::NEW_ACHIEVEMENT_GET, earned);
}

}  // namespace data
