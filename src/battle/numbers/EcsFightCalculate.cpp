/*
 * Keeps the values of the player's cards at hand for the fight and picks the skill of an attack.
 * InitTechnology fills a table by family and place from the technology proxy, then registers for
 * the change notice. From then on TechnologyChange rereads the one card concerned and tells the
 * listeners about a new range or target number. The skill rolls stand apart and read nothing of
 * that table.
 */
#include "battle/numbers/EcsFightCalculate.h"

#include <fmt/format.h>

#include "battle/numbers/Chance.h"
#include "battle/records/EcsUnitVo.h"
#include "data/proxies/TechnologyDataProxy.h"
#include "data/values/GeneralSkillVo.h"
#include "data/values/TechnologyVo.h"
#include "frame/LogUtl.h"
#include "frame/notices/NoticeEvent.h"
#include "tables/DicManager.h"

namespace battle {
namespace {

using data::TechnologyDataProxy;
using tables::TechnologyId;

// A card's id is 60F0CC: F its family, CC its place in it.
constexpr int kFirstCardId = 600000;
constexpr int kIdsPerFamily = 1000;

struct Troop {
    tables::UnitType type;
    TechnologyId treeStrength;  ///< The tree's technology that strengthens its special hit.
};
constexpr std::array<Troop, 4> kTroops{{{troop::kInfantry, TechnologyId::ID_608005},
                                        {troop::kArcher, TechnologyId::ID_608007},
                                        {troop::kCavalry, TechnologyId::ID_608006},
                                        {troop::kMagician, TechnologyId::ID_608008}}};

/// One roll for all of an enemy's skills: their ratios are running totals.
const tables::TechnologyLevelDicVo* RollUnitSkill(const tables::EcsUnitDicVo& unit) {
    if (unit.Skills.empty()) return nullptr;
    const int roll = Roll();
    for (const tables::GeneralSkillRatio& skill : unit.Skills) {
        // With totals of 20 and 50, a roll of 0 to 19 takes the first skill, 20 to 49 the second
        // and 50 to 99 none, so the list has to be in rising order.
        if (skill.Ratio <= roll) continue;
        const auto& levels = tables::DicManager::Inst().TechnologyLevelDicTable();
        const auto* row = levels.GetTechnologyLevelDicVoByIdAndLevel(skill.TechnologyId, skill.Level);
        if (row == nullptr) {
            frame::LogUtl::LogError(
                fmt::format("The skill {} has no row for level {}.", ToString(skill.TechnologyId), skill.Level));
        }
        // Without a row this is null, which stands for a normal attack.
        return row;
    }
    return nullptr;
}

/// A roll for each of a general's skills in turn.
const tables::TechnologyLevelDicVo* RollGeneralSkill(const data::GeneralVo& general) {
    for (const data::GeneralSkillRatioPtr& skill : general.generalRatioSkills) {
        // An earlier skill shuts out the later ones: two of 50 percent come up in 50 and 25
        // percent of the attacks.
        if (Happens(skill->ratio)) return skill->technologyLevelDicVo;
    }
    return nullptr;
}

}  // namespace

void EcsFightCalculate::InitTechnology() {
    for (int family = 1; family <= kCommonFamily; ++family) {
        for (int card = 1; card <= TroopCards::kLastCard; ++card) ReadCard(family, card);
    }
    for (const Troop& troop : kTroops) {
        families_[static_cast<int>(troop.type)].treeStrength =
            TechnologyDataProxy::Inst().GetUnlcokMaxTechnologyVoAddValue(troop.treeStrength);
    }
    RegistNotice(true, frame::NoticeEvent::TECHNOLOGY_CHANGE, this, &EcsFightCalculate::TechnologyChange);
}

void EcsFightCalculate::TechnologyChange(TechnologyId technologyId) {
    const int family = (static_cast<int>(technologyId) - kFirstCardId) / kIdsPerFamily;
    const int card = static_cast<int>(technologyId) % kIdsPerFamily;
    // The tree's ids stop here, as 608005 gives family 8. The check also keeps the index into the
    // families in range.
    if (family < 1 || family > kCommonFamily || card > TroopCards::kLastCard) return;
    // Comes before the callbacks, so that a listener who asks back gets the new value.
    ReadCard(family, card);

    for (const Troop& troop : kTroops) {
        const bool isOwn = family == static_cast<int>(troop.type);
        // 601011 is family 1, place 11, and concerns one troop; 605011 is a common card and
        // concerns all four.
        if (Card{card} == Card::AttRange && (isOwn || family == kCommonFamily)) onAttackRangeChange(troop.type);
        if (Card{card} == Card::AttNum && isOwn) onAttackNumChange(troop.type);
    }
}

void EcsFightCalculate::ReadCard(int family, int card) {
    const TechnologyId id{kFirstCardId + family * kIdsPerFamily + card};
    const data::TechnologyPtr held = TechnologyDataProxy::Inst().GetTechnologyVoById(id);
    // A card that is not held overwrites its slot with zeros, so a lost card stops counting.
    families_[family].Set(Card{card},
                          held ? TroopCards::Value{true, held->AddValue(), held->AddValue2()} : TroopCards::Value{});
}

const tables::TechnologyLevelDicVo* EcsFightCalculate::GetSkillInfo(const EcsUnitVo& attacker) {
    if (attacker.IsBlue()) return RollUnitSkill(*attacker.ecsUnitDicVo);
    return attacker.IsGeneral() ? RollGeneralSkill(*attacker.generalVo) : nullptr;
}

}  // namespace battle
