/*
 * Turns each piece of equipment into a table row. The piece's grade supplies price, power, number
 * of rolls and bonus; RollsOf scales the slot's random properties by that power, and SetBonuses
 * spreads the bonus over three attributes. The upgrade costs are then worked out from the piece's
 * own quality.
 */
#include "bake/tables/Rows.h"

namespace bake {

namespace {

using namespace tables;

constexpr int kGrowsByPercent = 2;

std::vector<EquipPropRandom> RollsOf(const EquipmentSource& piece, const EquipmentBalance& balance, float power) {
    // Copied, because the loop below scales the rolls for this piece alone.
    std::vector<EquipPropRandom> rolls = Nth(balance.slots, piece.slot, "slot");
    for (EquipPropRandom& roll : rolls) {
        roll.Min = Rounded(roll.Min * power);
        roll.Max = Rounded(roll.Max * power);
        roll.LvAddType = kGrowsByPercent;
    }
    const bool isRanged = piece.troop == UnitType::TYPE_2 || piece.troop == UnitType::TYPE_4;
    for (const RangedRoll& roll : balance.ranged) {
        if (isRanged && piece.slot == roll.slot && piece.quality >= roll.quality) {
            // Added after the scaling, so power does not touch it, and with equal ends, so the
            // value is fixed.
            rolls.push_back({.PropType = roll.propType, .Min = roll.value, .Max = roll.value});
        }
    }
    return rolls;
}

/// Weapons give force, armour command and hats intellect; shoes give a little of each.
void SetBonuses(EquipDicVo& row, int bonus) {
    // With a bonus of 30 a weapon gives 30 force, 10 command and 10 intellect. Shoes match none of
    // the three slots and so give 10 of each. The division drops any remainder.
    const auto bonusFor = [&](EquipType slot) { return row.EquipType == slot ? bonus : bonus / 3; };
    row.Force = bonusFor(EquipType::WEAPON);
    row.Command = bonusFor(EquipType::CLOTH);
    row.Intelligence = bonusFor(EquipType::HAT);
}

}  // namespace

void AddEquipment(const Sources& sources, Rows& rows) {
    const EquipmentBalance& balance = sources.balance.equipment;
    for (const EquipmentSource& piece : sources.equipment) {
        // A piece of a suit takes the fifth grade here, while its Quality and its upgrade costs
        // still follow piece.quality.
        const EquipmentGrade& grade = Nth(balance.grades, GradeOf(piece), "quality");
        EquipDicVo row{.Id = piece.id,
                       .EquipType = piece.slot,
                       .Name = piece.name,
                       .Quality = piece.quality,
                       .Price = grade.price,
                       .UnitType = piece.troop,
                       .PropRandoms = RollsOf(piece, balance, grade.power),
                       .PropNum = grade.rolls,
                       .Icon = fmt::format("equip_{}", piece.id),
                       .SuitId = piece.suit,
                       .ExchangeItem = {ItemID::COIN, grade.price}};
        SetBonuses(row, grade.bonus);
        for (const ItemBean& cost : balance.upgradeCost) {
            row.UpgradeCost.push_back({cost.ItemId, cost.Num * piece.quality});
            // Multiplies before it halves: a cost of 10 at quality 3 gives 30 above and 15 here.
            row.UpgradeCostAdd.push_back({cost.ItemId, cost.Num * piece.quality / 2});
        }
        rows.Add(std::move(row));
    }
}

}  // namespace bake
