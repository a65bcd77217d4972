#include "campaign/Judgement.h"

#include <algorithm>
#include <cmath>

#include "battle/driver/EcsFightManager.h"
#include "battle/records/Ids.h"
#include "tables/DicManager.h"

namespace campaign {

namespace {

/// By the last digits of a card's id, which mean the same for every troop.
float WorthOfRole(int role) {
    switch (role) {
        case 1:              // Attack speed.
        case 5:              // Damage.
        case 6:              // Health.
        case 2: return 20;   // Might.
        case 12:             // More targets.
        case 15:             // Bleeding.
        case 28: return 35;  // The thunderstorm.
        case 10:             // Dodging.
        case 11:             // Range.
        case 19:             // Longer or likelier sleep.
        case 20: return 8;
        default: return 14;
    }
}

}  // namespace

float WorthOf(const tables::TechnologyDicVo& card) {
    const auto& fight = battle::EcsFightManager::Inst();
    const auto type = static_cast<tables::UnitType>(card.EffectTarget);
    const auto isHelped = [&](const auto& slot) { return slot && slot->ecsUnitDicVo->UnitType == type; };
    // A card for all gives each troop about half of what the troop's own would.
    const float share = battle::troop::IsRegular(type)
                            ? static_cast<float>(std::ranges::count_if(fight.ecsGeneralVos, isHelped)) /
                                  static_cast<float>(fight.GetGeneralInFormationNums())
                            : 0.5F;
    return WorthOfRole(static_cast<int>(card.Id) % 1000) * share;
}

float WorthOf(const data::EquipVo& piece) {
    return piece.attSpeedAdd + piece.attAdd * 15 + piece.hpAdd / 6 + piece.criticalRateAdd +
           piece.criticalHitRateAdd / 6 + piece.missRateAdd * 1.2F + piece.attRangeAdd * 2 +
           static_cast<float>(piece.attNumAdd) * 70;
}

float StrengthOf(const data::GeneralVo& general, int level) {
    const auto* row =
        tables::DicManager::Inst().GeneralLevelDicTable().GetGenralLevelDicByIdAnLevel(general.generalId, level);
    return std::sqrt(row->HpAdd * row->AttAdd * static_cast<float>(row->Leader));
}

}  // namespace campaign
