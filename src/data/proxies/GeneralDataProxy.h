#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "data/files/SaveFiles.h"
#include "data/proxies/IDataProxy.h"
#include "data/values/GeneralStudyVo.h"
#include "data/values/GeneralVo.h"
#include "data/values/Reward.h"
#include "frame/Singleton.h"
#include "frame/notices/INotice.h"
#include "tables/BuildDicTable.h"

namespace data {

/// The roster of generals: recruiting, levels, skills, ranks, studies and the formation's open slots.
class GeneralDataProxy : public frame::Singleton<GeneralDataProxy>, public IDataProxy, public frame::INotice {
public:
    GeneralPtr firstGeneralVo;  ///< Null until role creation has chosen one.
    /// The order in which formation slots open: the first `GetMaxFightGeneralNums()` of them are open.
    static constexpr std::array<int, kFormationSlots> autoIndexs{2, 1, 3, 0, 4};

    void Init() override;
    void Run() override;
    /// Reads again how many formation slots the tree has opened.
    void UpdateCacheData();

    /// The roster itself, oldest first: copy it before sorting.
    [[nodiscard]] const GeneralList& GeneralVos() const { return generalFile_->generalVos; }
    /// Null for a general that is not owned.
    [[nodiscard]] GeneralPtr GetGeneral(int generalId) const;
    [[nodiscard]] bool HasGeneral(int generalId) const { return GetGeneral(generalId) != nullptr; }
    /// Makes an owned general the first, and puts it into the middle slot of the saved formation.
    void SelectFirstGeneral(int generalId);
    [[nodiscard]] int GetMaxFightGeneralNums() const;
    /// Puts the general into the first empty slot of the battle's formation.
    void CheckGeneralAutoFormation(const GeneralPtr& generalVo);
    /// The unit that a general of this type starts with.
    [[nodiscard]] static tables::UnitId GetRedGeneralUnitId(tables::UnitType unitType);

    /// Adds the general (a `GeneralPtr`), or its exchange item (an `ItemPtr`) when it is owned already. Nothing for an
    /// id without a row.
    std::optional<Reward> VisitGeneral(int generalId);
    /// Recruits `num` times for `num` tokens and sends GENERAL_VISIT_NUM_CHANGE. Nothing, and no token paid, when the
    /// tokens are short (with a toast) or nobody can be drawn.
    std::optional<RewardList> RandomVisitGeneral(int num);
    /// The same, and then GENERAL_VISIT (`RewardList`, true).
    void PanelVisitGeneral(int num);
    [[nodiscard]] int FreeVisitNum() const { return generalFile_->freeVisitNum; }
    void AddVisitNum(int num);
    void ClearVisitNum() { generalFile_->freeVisitNum = 0; }
    /// The free visits that a month brings.
    [[nodiscard]] static int CanAddVisitNum() { return 1; }
    [[nodiscard]] bool AutoRecruitGeneral() const { return generalFile_->autoRecruitGeneral; }
    void SetAutoRecruitGeneral(bool on) { generalFile_->autoRecruitGeneral = on; }
    [[nodiscard]] bool UnlockAutoRecruitGeneral() const { return generalFile_->unlockAutoRecruitGeneral; }
    void SetUnlockAutoRecruitGeneral(bool on) { generalFile_->unlockAutoRecruitGeneral = on; }

    /// Buys a level and sends GENERAL_UPGRADE_SUCCESS (`GeneralPtr`). False at the top level, and when the items are
    /// short (with a toast if `isAlert`).
    bool UpgradeGeneral(const GeneralPtr& generalVo, bool isAlert);
    /// Learns the skill or raises it to `skillLv`. False, with a toast, when the items are short.
    bool GeneralStudySkill(const GeneralPtr& generalVo, tables::TechnologyId skillId, int skillLv,
                           const ItemList& costs);
    /// Promotes by one rank at most, with MSG_NEW (`std::string`) and GENERAL_OFFICIAL_SUCCESS (`GeneralPtr`).
    void AddGeneralExploit(const GeneralPtr& generalVo, int exploit);
    void GeneralChangeUnitType(const GeneralPtr& generalVo, tables::UnitId unitId) { generalVo->unitId = unitId; }

    [[nodiscard]] const GeneralStudyList& GeneralStudyVos() const { return generalFile_->generalStudyVos; }
    /// The generals without a study.
    [[nodiscard]] GeneralList GetCanStudyGeneralList() const;
    /// The unfinished studies of that property.
    [[nodiscard]] GeneralStudyList GetStudyingGenerals(tables::GeneralPropType generalPropType) const;
    /// In game days.
    [[nodiscard]] static int GetStudyTime(const GeneralPtr& generalVo, tables::GeneralPropType generalPropType);

private:
    void RebuildWornEquipment();
    void TechnologyChange(tables::TechnologyId technologyId);
    void ItemNumChange(tables::ItemID itemId, int total);
    void CheckUnlockGeneral(int prestige);
    void UpdateUnlockPrestige();
    void NewBuildUnlock(const std::vector<const tables::BuildDicVo*>& buildings);
    void UpgradeUnitId(tables::UnitId unitId);
    void MonthChange();
    void DayChange();
    static void GeneralPropAdd(GeneralVo& general, tables::GeneralPropType generalPropType, int amount);

    std::shared_ptr<GeneralFile> generalFile_ = std::make_shared<GeneralFile>();
    int targetUnlockPrestige_ = 0;  ///< The next prestige that announces a general; 0 when none is left.
    UnlockTechnologyPtr unlockTechnologyVo_608001_;
    int generalNumAdd_ = 0;  ///< Formation slots that this unlock has opened.
};

}  // namespace data
