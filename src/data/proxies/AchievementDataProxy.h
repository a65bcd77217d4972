#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/files/SaveFiles.h"
#include "data/proxies/IDataProxy.h"
#include "data/values/AchievementVo.h"
#include "frame/Singleton.h"
#include "frame/notices/INotice.h"

namespace data {

/// The achievements of the current game. The player's own records keep the earliest day of each across games.
class AchievementDataProxy : public frame::Singleton<AchievementDataProxy>, public IDataProxy, public frame::INotice {
public:
    void Init() override;
    void Run() override {}

    [[nodiscard]] const AchievementList& AchievementVoList() const { return achievementFile_->achievementVoList; }
    /// Records it under today's game day and sends NEW_ACHIEVEMENT_GET (`AchievementPtr`).
    void AddNewAchievement(tables::AchievementId achievementId, const std::vector<std::string>& args = {});

private:
    std::shared_ptr<AchievementFile> achievementFile_ = std::make_shared<AchievementFile>();
};

}  // namespace data
