#pragma once

#include <memory>
#include <string>

#include "data/files/SaveFiles.h"
#include "data/proxies/IDataProxy.h"
#include "data/values/AchievementVo.h"
#include "data/values/TechnologyVo.h"
#include "frame/Singleton.h"
#include "frame/notices/INotice.h"

namespace data {

/// The role, its talents, its best achievements and the volumes: all that survives a new game.
class PlayerDataProxy : public frame::Singleton<PlayerDataProxy>, public IDataProxy, public frame::INotice {
public:
    bool hasUpdateReward = false;  ///< The app's version changed since the last run.
    bool hasDeleteReward = false;  ///< The boot cleared the progress of an old version.

    void Init() override;
    void Run() override {}

    /// Empty for a new player.
    [[nodiscard]] std::string PlayerName() const { return playerFile_->playerName.value_or(""); }
    void SetPlayerName(std::string name) { playerFile_->playerName = std::move(name); }
    [[nodiscard]] int PlayerId() const { return playerFile_->playerId; }
    void SetPlayerId(int id) { playerFile_->playerId = id; }
    [[nodiscard]] bool IsNewPlayer() const { return PlayerName().empty(); }

    [[nodiscard]] int WinNum() const { return playerFile_->winNum; }
    [[nodiscard]] int PlayNum() const { return playerFile_->playNum; }
    /// Counts one more game begun.
    void PlayeAgain();
    [[nodiscard]] int MaxCrossAreaId() const { return playerFile_->maxCrossAreaId; }
    void SetMaxCrossAreaId(int id) { playerFile_->maxCrossAreaId = id; }

    [[nodiscard]] float BgVolume() const { return playerFile_->bgVoice; }
    [[nodiscard]] float EffectVoice() const { return playerFile_->effectVoice; }
    /// Only stores it: `SoundUtl::ChangeBgVoice` makes it heard.
    void SetBgVoice(float value) { playerFile_->bgVoice = value; }
    void SetEffectVoice(float value) { playerFile_->effectVoice = value; }

    /// Talent points to spend, and ever gained.
    [[nodiscard]] int Natural() const { return playerFile_->natural; }
    [[nodiscard]] int TotalNatural() const { return playerFile_->totalNatural; }
    void AddNatural(int num);
    /// False, with nothing spent, when the points are short.
    bool UseNatural(int useNum);
    /// Forgets every talent, and makes the points to spend those ever gained.
    void ResetNatural();

    /// The learned talents.
    [[nodiscard]] const TechnologyList& TechnologyVoList() const { return playerFile_->technologyVoList; }
    [[nodiscard]] TechnologyPtr GetTechnologyVoById(tables::TechnologyId technologyId) const;
    /// Raises a talent, from level 0 if it is new.
    void UpgradeTechnologyLv(tables::TechnologyId technologyId, int upgradeLv);

    [[nodiscard]] AchievementPtr GetAchievementVo(tables::AchievementId achievementId) const;
    /// Copies `isNew` and `args` into the record of the same id, or keeps the object itself when there is none.
    void ChangeAchievement(const AchievementPtr& achievementVo);

private:
    // Defaults until `Init`: the boot sets the flags, and the sound pool may ask for a volume, before that.
    std::shared_ptr<PlayerFile> playerFile_ = std::make_shared<PlayerFile>();
};

}  // namespace data
