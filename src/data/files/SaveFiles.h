#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/files/IFile.h"
#include "data/files/RecordList.h"
#include "data/values/Fwd.h"
#include "tables/ids/GuideId.h"

namespace data {

/// How every document is stored: under its `kKey`, with the members that its `Describe` lists, in that order. Players'
/// saves depend on both, so neither may be renamed.
template <class Document>
class SaveDocument : public IFile {
public:
    static constexpr bool kLogsText = true;

    void SaveFile() override { Store(Serialize()); }
    void LoadFile() override;
    /// Empties the stored text and registers a fresh document.
    void ResetFile() override;

    [[nodiscard]] std::string_view Key() const override { return Document::kKey; }
    [[nodiscard]] std::string Serialize() const override;
    void Store(const std::string& text) const override;
};

/// The progress that survives a new game.
struct PlayerFile final : SaveDocument<PlayerFile> {
    static constexpr std::string_view kKey = "PlayerFile";

    std::optional<std::string> playerName;
    int playerId = 0;
    int natural = 5;       ///< Talent points to spend.
    int totalNatural = 0;  ///< Talent points ever gained.
    int winNum = 0;
    int playNum = 1;  ///< Games begun.
    int maxCrossAreaId = 0;
    RecordList<TechnologyVo> technologyVoList;    ///< Learned talents.
    RecordList<AchievementVo> achievementVoList;  ///< The best of all games.
    float bgVoice = 0.5F;                         ///< 0 to 1.
    float effectVoice = 0.5F;                     ///< 0 to 1.

    /// Keeps everything, and only marks the achievements as seen.
    void ResetFile() override;

    static void Describe(auto& field) {
        field("playerName", &PlayerFile::playerName);
        field("playerId", &PlayerFile::playerId);
        field("natural", &PlayerFile::natural);
        field("totalNatural", &PlayerFile::totalNatural);
        field("winNum", &PlayerFile::winNum);
        field("playNum", &PlayerFile::playNum);
        field("maxCrossAreaId", &PlayerFile::maxCrossAreaId);
        field("technologyVoList", &PlayerFile::technologyVoList);
        field("achievementVoList", &PlayerFile::achievementVoList);
        field("bgVoice", &PlayerFile::bgVoice);
        field("effectVoice", &PlayerFile::effectVoice);
    }
};

struct GeneralFile final : SaveDocument<GeneralFile> {
    static constexpr std::string_view kKey = "GeneralFile";

    int generalKeyId = 1000;  ///< The key of the next recruit.
    int firstGeneralId = 0;   ///< 0 until one is chosen.
    RecordList<GeneralVo> generalVos;
    GeneralStudyList generalStudyVos;
    int freeVisitNum = 0;
    bool unlockAutoRecruitGeneral = false;
    bool autoRecruitGeneral = false;

    static void Describe(auto& field) {
        field("generalKeyId", &GeneralFile::generalKeyId);
        field("firstGeneralId", &GeneralFile::firstGeneralId);
        field("generalVos", &GeneralFile::generalVos);
        field("generalStudyVos", &GeneralFile::generalStudyVos);
        field("freeVisitNum", &GeneralFile::freeVisitNum);
        field("unlockAutoRecruitGeneral", &GeneralFile::unlockAutoRecruitGeneral);
        field("autoRecruitGeneral", &GeneralFile::autoRecruitGeneral);
    }
};

struct GuideFile final : SaveDocument<GuideFile> {
    static constexpr std::string_view kKey = "GuideFile";

    tables::GuideId currentGuideId{};

    static void Describe(auto& field) { field("currentGuideId", &GuideFile::currentGuideId); }
};

/// Its three lists are unset, and stored as null, until `FightDataProxy` has started.
struct FightFile final : SaveDocument<FightFile> {
    static constexpr std::string_view kKey = "FightFile";

    std::optional<std::vector<int>> fightEcsFormation;  ///< A general id for each slot.
    std::optional<RecordList<LevelCompleteVo>> levelCompleteVos;
    std::optional<RecordList<HookVo>> hookVos;
    float autoPickupTime = 0;  ///< Seconds left.
    int fightSpeed = 1;
    bool hitTxtShow = true;
    float totalLevelTime = 1;  ///< Seconds spent in levels.

    static void Describe(auto& field) {
        field("fightEcsFormation", &FightFile::fightEcsFormation);
        field("levelCompleteVos", &FightFile::levelCompleteVos);
        field("hookVos", &FightFile::hookVos);
        field("autoPickupTime", &FightFile::autoPickupTime);
        field("fightSpeed", &FightFile::fightSpeed);
        field("hitTxtShow", &FightFile::hitTxtShow);
        field("totalLevelTime", &FightFile::totalLevelTime);
    }
};

struct ItemFile final : SaveDocument<ItemFile> {
    static constexpr std::string_view kKey = "ItemFile";

    RecordList<ItemVo> itemVoList;
    int allLand = 0;   ///< Land ever gained.
    int tradeNum = 0;  ///< Trades of this game month.

    static void Describe(auto& field) {
        field("itemVoList", &ItemFile::itemVoList);
        field("allLand", &ItemFile::allLand);
        field("tradeNum", &ItemFile::tradeNum);
    }
};

struct TimeFile final : SaveDocument<TimeFile> {
    static constexpr std::string_view kKey = "TimeFile";

    int gameTime = 1;  ///< The game day, counted from 1.

    static void Describe(auto& field) { field("gameTime", &TimeFile::gameTime); }
};

struct EquipFile final : SaveDocument<EquipFile> {
    static constexpr std::string_view kKey = "EquipFile";

    int equipKey = 1;                 ///< The key of the next piece.
    RecordList<EquipVo> equipVoList;  ///< Worn or not, oldest first.
    RecordList<BigWeaponVo> bigWeaponVoList;

    static void Describe(auto& field) {
        field("equipKey", &EquipFile::equipKey);
        field("equipVoList", &EquipFile::equipVoList);
        field("bigWeaponVoList", &EquipFile::bigWeaponVoList);
    }
};

struct TechnologyFile final : SaveDocument<TechnologyFile> {
    static constexpr std::string_view kKey = "TechnologyFile";

    RecordList<UnlockTechnologyVo> unLockTechnologyVoList;
    TechnologyList technologyVoList;  ///< In force in this run; never stored.

    static void Describe(auto& field) { field("unLockTechnologyVoList", &TechnologyFile::unLockTechnologyVoList); }
};

struct AchievementFile final : SaveDocument<AchievementFile> {
    static constexpr std::string_view kKey = "AchievementFile";

    RecordList<AchievementVo> achievementVoList;  ///< Of the current game.

    static void Describe(auto& field) { field("achievementVoList", &AchievementFile::achievementVoList); }
};

/// Loaded, saved and reset with the rest, though no proxy owns it.
struct FightFile3 final : SaveDocument<FightFile3> {
    static constexpr std::string_view kKey = "FightFile3";
    static constexpr bool kLogsText = false;

    int fightLv = 0;
    int fightNum = 0;

    static void Describe(auto& field) {
        field("fightLv", &FightFile3::fightLv);
        field("fightNum", &FightFile3::fightNum);
    }
};

}  // namespace data
