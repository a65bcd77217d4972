/*
 * Develops generals: levels and skills bought with items, ranks earned by exploit, units raised by
 * new buildings, and property points gained through study. A purchase is paid through
 * `ItemDataProxy` first and touches the general only once the payment has succeeded. Changes to a
 * general are written before the matching notice goes out, so listeners read the new state.
 * Studies advance in `DayChange`, which hands the point of a finished one to `GeneralPropAdd`.
 */
#include "data/proxies/GeneralDataProxy.h"

#include <algorithm>
#include <utility>

#include "data/Lists.h"
#include "data/Rows.h"
#include "data/Saturate.h"
#include "data/proxies/ItemDataProxy.h"
#include "data/values/PropType.h"
#include "tables/GameConfigManager.h"
#include "tables/LanguageUtl.h"

namespace data {

namespace NoticeEvent = frame::NoticeEvent;
using tables::BuildId;
using tables::GeneralPropType;
using tables::UnitId;

namespace {

// Takes two arguments: the general's name, then the name of the rank just reached.
constexpr auto kPromotedText = tables::LanID::ID_1010012;

// A building without a pair here upgrades nobody: `NewBuildUnlock` passes over it without a log
// entry.
constexpr std::array<std::pair<BuildId, UnitId>, 9> kUnitOfBuilding{{
    {BuildId::BUILD_112, UnitId::UNIT_102},
    {BuildId::BUILD_113, UnitId::UNIT_103},
    {BuildId::BUILD_114, UnitId::UNIT_104},
    {BuildId::BUILD_116, UnitId::UNIT_202},
    {BuildId::BUILD_117, UnitId::UNIT_203},
    {BuildId::BUILD_118, UnitId::UNIT_204},
    {BuildId::BUILD_120, UnitId::UNIT_302},
    {BuildId::BUILD_121, UnitId::UNIT_303},
    {BuildId::BUILD_122, UnitId::UNIT_304},
}};

}  // namespace

bool GeneralDataProxy::UpgradeGeneral(const GeneralPtr& generalVo, bool isAlert) {
    // The caller's pointer may sit in a list that a listener sorts anew.
    const GeneralPtr general = generalVo;  // NOLINT(performance-unnecessary-copy-initialization)
    // The level check comes first, so that nothing is paid at the top level. The cost is that of
    // the present level, which rises only after the payment.
    if (general->IsMaxLevel() || !ItemDataProxy::Inst().TryPayItems(general->UpgradeCost(), isAlert)) return false;
    general->level = SaturatingAdd(general->level, 1);
    general->UpdateLevelInfo();
    general->UpdateSuitAndBonuses();
    SendNotice(NoticeEvent::GENERAL_UPGRADE_SUCCESS, general);
    return true;
}

bool GeneralDataProxy::GeneralStudySkill(const GeneralPtr& generalVo, tables::TechnologyId skillId, int skillLv,
                                         const ItemList& costs) {
    if (!ItemDataProxy::Inst().TryPayItems(costs, true)) return false;
    if (const GeneralSkillPtr skill = generalVo->GetSkillVo(skillId)) {
        // A known skill never drops: at level 3, a call with `skillLv` 2 leaves it at 3.
        skill->level = std::max(skill->level, skillLv);
    } else {
        generalVo->StudySkillVo(std::make_shared<GeneralSkillVo>(GeneralSkillVo{skillId, skillLv}));
    }
    return true;
}

void GeneralDataProxy::AddGeneralExploit(const GeneralPtr& generalVo, int exploit) {
    generalVo->exploit = SaturatingAdd(generalVo->exploit, exploit);
    const auto* rank = generalVo->nextGeneralOfficialDicVo;
    // Null means that there is no further rank to reach; the exploit is still added up.
    if (rank == nullptr || generalVo->exploit < rank->Exploit) return;
    // The local `rank` keeps the rank just reached, because the next statement replaces the field
    // and the message below still needs the name.
    generalVo->currentGeneralOfficialDicVo = rank;
    generalVo->nextGeneralOfficialDicVo =
        Tables().GeneralOfficialDicTable().GetNextGeneralOfficialDicVo(generalVo->exploit);
    SendNotice(NoticeEvent::MSG_NEW, tables::LanguageUtl::GetL(kPromotedText, generalVo->name, rank->Name));
    SendNotice(NoticeEvent::GENERAL_OFFICIAL_SUCCESS, GeneralPtr(generalVo));
}

void GeneralDataProxy::NewBuildUnlock(const std::vector<const tables::BuildDicVo*>& buildings) {
    for (const tables::BuildDicVo* building : buildings) {
        for (const auto& [buildId, unitId] : kUnitOfBuilding) {
            if (buildId == building->Id) UpgradeUnitId(unitId);
        }
    }
}

void GeneralDataProxy::UpgradeUnitId(UnitId unitId) {
    const auto& units = Tables().UnitDicTable();
    const auto* granted = units.GetUnitDicVoById(unitId);
    if (granted == nullptr) return LogUnknown("unit", unitId);
    for (const GeneralPtr& general : GeneralVos()) {
        const auto* led = units.GetUnitDicVoById(general->unitId);
        // The test for a group above 0 matters: without it, two units that both have group 0 would
        // count as related, and the general would get a foreign unit. A general whose unit has no
        // row keeps it.
        if (led != nullptr && led->GroupId > 0 && led->GroupId == granted->GroupId) general->unitId = unitId;
    }
    // Sent once for each granted unit, even if no general led one of its group.
    SendNotice(NoticeEvent::BUILD_UNIT_UNLOCK, unitId);
}

GeneralList GeneralDataProxy::GetCanStudyGeneralList() const {
    return Filter(GeneralVos(), [&](const GeneralVo& general) {
        return !FindBy(GeneralStudyVos(), &GeneralStudyVo::generalId, general.generalId);
    });
}

GeneralStudyList GeneralDataProxy::GetStudyingGenerals(GeneralPropType generalPropType) const {
    return Filter(GeneralStudyVos(), [&](const GeneralStudyVo& study) {
        // While GENERAL_STUDY_COMPLETE is being sent, the finished study is still in the list; the
        // second condition keeps it out of this result.
        return study.generalPropType == generalPropType && !study.IsStudyComplete();
    });
}

int GeneralDataProxy::GetStudyTime(const GeneralPtr& generalVo, GeneralPropType generalPropType) {
    constexpr float kDaysPerPoint = 120;
    const auto studied = static_cast<float>(generalVo->GetGeneralBasePropAddValue(generalPropType));
    const auto total = static_cast<float>(generalVo->GetGeneralAllPropValue(generalPropType));
    // Each point already studied adds 120 days, and a higher total shortens the time. With 2
    // points studied and a total of 100: (2 * 120 + 120) / (100 * 0.01 + 1) = 360 / 2 = 180 days.
    // The 1 in the divisor keeps a total of 0 from dividing by zero.
    return Truncate((studied * kDaysPerPoint + kDaysPerPoint) / (total * 0.01F + 1));
}

void GeneralDataProxy::DayChange() {
    // A copy, because finished studies leave the stored list during the loop. Its pointers also
    // keep each study alive until the end, and a study that a listener starts meanwhile gets its
    // first progress on the next day.
    const GeneralStudyList lastFirst(GeneralStudyVos().rbegin(), GeneralStudyVos().rend());
    for (const GeneralStudyPtr& study : lastFirst) {
        study->studyTime = SaturatingAdd(study->studyTime, tables::GameConfigManager::Inst().studySpeed);
        if (!study->IsStudyComplete()) continue;
        // If the general is not owned, the point is dropped, but the study is still announced and
        // removed.
        if (const GeneralPtr general = GetGeneral(study->generalId))
            GeneralPropAdd(*general, study->generalPropType, 1);
        SendNotice(NoticeEvent::GENERAL_STUDY_COMPLETE, study);
        Remove(generalFile_->generalStudyVos, study.get());
    }
}

void GeneralDataProxy::GeneralPropAdd(GeneralVo& general, GeneralPropType generalPropType, int amount) {
    // Picks the field to raise, so its three addresses must stay in the order command, force,
    // intelligence.
    int* bonus = ByPropType(generalPropType, &general.basePropAddCommand, &general.basePropAddForce,
                            &general.basePropAddIntelligence);
    *bonus = SaturatingAdd(*bonus, amount);
    general.UpdateSuitAndBonuses();
}

}  // namespace data
