/*
 * Answers what the player's cards add to a troop's fighting values. Each question goes to one
 * TroopCards per family: the methods that take a type pick the troop's own family and, where the
 * rule says so, add the common one, while the named getters fix the type or read a card that only
 * one troop has. Types outside the four troops are led to an empty family, so they need no special
 * case. Nothing is cached beyond the cards themselves, so an answer is as fresh as the last
 * InitTechnology or TechnologyChange.
 */
#pragma once

#include <array>

#include "battle/numbers/TroopCards.h"
#include "battle/records/EcsUnitVo.h"
#include "engine/core/Callback.h"
#include "frame/notices/INotice.h"

namespace tables {
struct TechnologyLevelDicVo;
}

namespace battle {

/// What the player's technologies add to the red units. It reads them when a level starts and follows their changes,
/// so a question costs a few additions.
///
/// Speeds, rates and ratios are percentages, times are seconds, and the strengths ("Hit") are fractions.
class EcsFightCalculate : public engine::Trackable, public frame::INotice {
public:
    /// Told that a troop's range, or its number of targets, has changed: units keep their own copy of those two.
    engine::Callback<tables::UnitType> onAttackRangeChange;
    // Called once the new value is stored, so a listener can ask AttNumAdd at once. A common card
    // at this place is not reported, because AttNumAdd reads the troop's own family alone.
    engine::Callback<tables::UnitType> onAttackNumChange;

    /// Reads every card and the four strengths of the tree. Those four then stay as they are until the next call.
    void InitTechnology();
    // Handles the notice for one technology. Ids outside the five card families, those of the tree
    // among them, change nothing here.
    void TechnologyChange(tables::TechnologyId technologyId);

    /// Rolls for the skill that goes with the attack now starting; null for a normal attack.
    [[nodiscard]] static const tables::TechnologyLevelDicVo* GetSkillInfo(const EcsUnitVo& attacker);

    /// Whether the unit is one of the red riders who tread, or of the red magicians whose bolts bounce.
    bool Treads(const EcsUnitVo& unit) const { return IsLearnCavalryTread() && unit.IsRed() && unit.IsCavalry(); }
    // The cards are the player's, so a blue magician never bounces, whatever is held.
    bool Bounces(const EcsUnitVo& unit) const { return IsLearnMagicianTanShe() && unit.IsRed() && unit.IsMagician(); }

    // A troop's own cards together with the common ones; for any type but the four troops, the common ones alone.
    float AttSpeedAdd(tables::UnitType type) const { return WithCommon(type, Card::AttSpeed); }
    // Each boost works on the card of its own family. Own 10 with a boost of 50 and a common 4
    // without one give 15 + 4 = 19.
    float AttAdd(tables::UnitType type) const { return WithCommon(type, Card::Att, Card::AttBoost); }
    /// The archers' own card takes the place of the common one.
    float AttFix(tables::UnitType type) const {
        // What counts is that the card is held, not its value: own 8 and common 5 give 8, not 13.
        // Without the own card the archers fall through to the common one.
        if (type == troop::kArcher && Archer().Held(Card::AttFix)) return Archer().Add(Card::AttFix);
        return WithCommon(type, Card::AttFix);
    }
    float AttFixPercent(tables::UnitType type) const { return WithCommon(type, Card::AttFixPercent); }
    // A boost without its Hp card gives nothing, since it multiplies a value of 0.
    float HpAdd(tables::UnitType type) const { return WithCommon(type, Card::Hp, Card::HpBoost); }
    // A plain sum with no upper limit: own 10 and common 5 give 15.
    float CriticalRate(tables::UnitType type) const { return WithCommon(type, Card::CriticalRate); }
    float CriticalHitRate(tables::UnitType type) const { return WithCommon(type, Card::CriticalHitRate); }
    float MissRate(tables::UnitType type) const { return WithCommon(type, Card::MissRate); }
    /// The common card does nothing for archers.
    float AttRangeAdd(tables::UnitType type) const {
        // Archers are taken out before WithCommon, which would add the common card.
        return type == troop::kArcher ? Archer().Add(Card::AttRange) : WithCommon(type, Card::AttRange);
    }

    // A troop's own cards; nothing for a type that has no such card.
    int AttNumAdd(tables::UnitType type) const {
        // The type has to be checked because place 21 means Freeze or Tread in the other families;
        // without the check an archer who holds Freeze would gain a target. For infantry, AttNum 2
        // and ExtraTarget give 3.
        return Own(type).Count(Card::AttNum) + (type == troop::kInfantry ? Infantry().IfHeld(Card::ExtraTarget, 1) : 0);
    }
    // False for a type outside the four troops, as the empty family holds no card.
    bool IsBleed(tables::UnitType type) const { return Own(type).Held(Card::Bleed); }
    // 20 with a boost of 25 gives 25. The Bleed card itself is not looked at here; that is what
    // IsBleed is for.
    float BleedAdd(tables::UnitType type) const { return Own(type).Scaled(Card::BleedAdd, Card::BleedBoost); }
    // The Sleep card brings a first chance in its own value and SleepRate adds to it: 5 and 3 give
    // 8 percent.
    float SleepRate(tables::UnitType type) const { return Own(type).Sum(Card::Sleep, Card::SleepRate); }
    float SleepTime(tables::UnitType type) const {
        // The Sleep card is worth one second by itself, so a SleepTime of 2 makes 3 seconds.
        return Own(type).Count(Card::SleepTime) + Own(type).IfHeld(Card::Sleep, 1);
    }
    // Goes through Frost rather than Own, since for infantry and cavalry the same places hold
    // other cards, whose values would be read as a freeze.
    float FrozenRate(tables::UnitType type) const { return Frost(type).Sum(Card::Freeze, Card::FreezeRate); }
    float FrozenTime(tables::UnitType type) const {
        // As with sleep, the card that grants the ability is worth one second.
        return Frost(type).Count(Card::FreezeTime) + Frost(type).IfHeld(Card::Freeze, 1);
    }

    // Infantry.
    float GetInfantryAttSpeedAdd() const { return AttSpeedAdd(troop::kInfantry); }
    // The getters named after a troop pass its type on, so that special rules, such as those for
    // archers, stand only in the methods above.
    float GetInfantryAttAdd() const { return AttAdd(troop::kInfantry); }
    float GetInfantryAttFix() const { return AttFix(troop::kInfantry); }
    float GetInfantryAttFixPercent() const { return AttFixPercent(troop::kInfantry); }
    float GetInfantryHpAdd() const { return HpAdd(troop::kInfantry); }
    float GetInfantryCriticalRate() const { return CriticalRate(troop::kInfantry); }
    float GetInfantryCriticalHitRate() const { return CriticalHitRate(troop::kInfantry); }
    float GetInfantryMissRate() const { return MissRate(troop::kInfantry); }
    float GetInfantryAttRangeAdd() const { return AttRangeAdd(troop::kInfantry); }
    int GetInfantryAttNumAdd() const { return AttNumAdd(troop::kInfantry); }
    bool IsInfantryBleed() const { return IsBleed(troop::kInfantry); }
    float GetInfantryBleedAdd() const { return BleedAdd(troop::kInfantry); }
    float GetInfantrySleepRate() const { return SleepRate(troop::kInfantry); }
    float GetInfantrySleepTime() const { return SleepTime(troop::kInfantry); }
    // Places 13 and 14 are read from the infantry alone. A value of 30 with a boost of 10 gives
    // 33.
    float GetInfantryMultipleAttAdd() const { return Infantry().Scaled(Card::MultipleAtt, Card::MultipleAttBoost); }
    // Both parts are percentages, and 0 means that neither card adds a chance.
    int GetInfantryAvoidHitRatio() const { return Infantry().Sum(Card::AvoidHit, Card::AvoidHitRatio); }
    // Uses the card's second value, as the first is its chance. A second value of 50 and 10 from
    // the tree give 0.6. The tree's part counts even when the card is not held, so a result above
    // 0 does not show that the player has this hit.
    float GetInfantryAvoidHit() const { return Infantry().Strength(Card::AvoidHit); }

    // Archers.
    float GetArcherAttSpeedAdd() const { return AttSpeedAdd(troop::kArcher); }
    float GetArcherAttAdd() const { return AttAdd(troop::kArcher); }
    float GetArcherAttFix() const { return AttFix(troop::kArcher); }
    float GetArcherAttFixPercent() const { return AttFixPercent(troop::kArcher); }
    float GetArcherHpAdd() const { return HpAdd(troop::kArcher); }
    float GetArcherCriticalRate() const { return CriticalRate(troop::kArcher); }
    float GetArcherCriticalHitRate() const { return CriticalHitRate(troop::kArcher); }
    float GetArcherMissRate() const { return MissRate(troop::kArcher); }
    float GetArcherAttRangeAdd() const { return AttRangeAdd(troop::kArcher); }
    int GetArcherAttNumAdd() const { return AttNumAdd(troop::kArcher); }
    bool IsArcherBleed() const { return IsBleed(troop::kArcher); }
    float GetArcherBleedAdd() const { return BleedAdd(troop::kArcher); }
    float GetArcherSleepRate() const { return SleepRate(troop::kArcher); }
    float GetArcherSleepTime() const { return SleepTime(troop::kArcher); }
    float GetArcherFrozenRate() const { return FrozenRate(troop::kArcher); }
    float GetArcherFrozenTime() const { return FrozenTime(troop::kArcher); }
    // Place 24 is Blood for archers but TreadAdd for cavalry and TanShe for magicians, so it has
    // to be read from the archers' family.
    int GetArcherBloodRatio() const { return Archer().Sum(Card::Blood, Card::BloodRatio); }
    // The second value of Blood plus the tree's percentage for archers, as a fraction.
    float GetArcherBloodHit() const { return Archer().Strength(Card::Blood); }

    // Cavalry.
    float GetCavalryAttSpeedAdd() const { return AttSpeedAdd(troop::kCavalry); }
    float GetCavalryAttAdd() const { return AttAdd(troop::kCavalry); }
    float GetCavalryAttFix() const { return AttFix(troop::kCavalry); }
    float GetCavalryAttFixPercent() const { return AttFixPercent(troop::kCavalry); }
    float GetCavalryHpAdd() const { return HpAdd(troop::kCavalry); }
    float GetCavalryCriticalRate() const { return CriticalRate(troop::kCavalry); }
    float GetCavalryCriticalHitRate() const { return CriticalHitRate(troop::kCavalry); }
    float GetCavalryMissRate() const { return MissRate(troop::kCavalry); }
    float GetCavalryAttRangeAdd() const { return AttRangeAdd(troop::kCavalry); }
    int GetCavalryAttNumAdd() const { return AttNumAdd(troop::kCavalry); }
    bool IsCavalryBleed() const { return IsBleed(troop::kCavalry); }
    float GetCavalryBleedAdd() const { return BleedAdd(troop::kCavalry); }
    float GetCavalrySleepRate() const { return SleepRate(troop::kCavalry); }
    float GetCavalrySleepTime() const { return SleepTime(troop::kCavalry); }
    // Place 21 again, which is Freeze or ExtraTarget in other families; only the cavalry's copy
    // means Tread.
    bool IsLearnCavalryTread() const { return Cavalry().Held(Card::Tread); }
    // Tread itself is worth 2 and TreadNum comes on top: with a TreadNum of 1 the result is 3, and
    // with no card it is 0.
    int GetCavalryTreadNum() const { return Cavalry().Count(Card::TreadNum) + Cavalry().IfHeld(Card::Tread, 2); }
    // The card's bare value, unlike the percentage of the next getter.
    float GetCavalryTreadAdd() const { return Cavalry().Add(Card::TreadAdd); }
    // A value of 20 gives 1.2. Without the card it is 1 and not 0, so it can be multiplied in
    // without a check.
    float GetCavalryTreadAddPercent() const { return Cavalry().Factor(Card::TreadPercent); }
    int GetCavalryThumpRatio() const { return Cavalry().Sum(Card::Thump, Card::ThumpRatio); }
    // Thump keeps its chance in the first value and its strength in the second; the tree's
    // percentage is added to the strength only.
    float GetCavalryThumpHit() const { return Cavalry().Strength(Card::Thump); }

    // Magicians.
    float GetMagicianAttSpeedAdd() const { return AttSpeedAdd(troop::kMagician); }
    float GetMagicianAttAdd() const { return AttAdd(troop::kMagician); }
    float GetMagicianAttFix() const { return AttFix(troop::kMagician); }
    float GetMagicianAttFixPercent() const { return AttFixPercent(troop::kMagician); }
    float GetMagicianHpAdd() const { return HpAdd(troop::kMagician); }
    float GetMagicianCriticalRate() const { return CriticalRate(troop::kMagician); }
    float GetMagicianCriticalHitRate() const { return CriticalHitRate(troop::kMagician); }
    float GetMagicianMissRate() const { return MissRate(troop::kMagician); }
    float GetMagicianAttRangeAdd() const { return AttRangeAdd(troop::kMagician); }
    int GetMagicianAttNumAdd() const { return AttNumAdd(troop::kMagician); }
    bool IsMagicianBleed() const { return IsBleed(troop::kMagician); }
    float GetMagicianBleedAdd() const { return BleedAdd(troop::kMagician); }
    float GetMagicianSleepRate() const { return SleepRate(troop::kMagician); }
    float GetMagicianSleepTime() const { return SleepTime(troop::kMagician); }
    float GetMagicianFrozenRate() const { return FrozenRate(troop::kMagician); }
    float GetMagicianFrozenTime() const { return FrozenTime(troop::kMagician); }
    /// The damage of a freeze, in hit points.
    float GetMagicianFrozenHit() const {
        // The FreezeTime card carries two values, seconds first and damage second. A second value
        // of 3 together with Freeze gives 3 + 5 = 8.
        return Magician().Second(Card::FreezeTime) + Magician().IfHeld(Card::Freeze, 5);
    }
    bool IsLearnMagicianTanShe() const { return Magician().Held(Card::TanShe); }
    // Counted like the tread: 2 from TanShe itself, and TanSheNum on top.
    int GetMagicianTanSheNum() const { return Magician().Count(Card::TanSheNum) + Magician().IfHeld(Card::TanShe, 2); }
    float GetMagicianTanSheAdd() const { return Magician().Add(Card::TanSheAdd); }
    // Neutral at 1 while the card is not held; a value of 50 gives 1.5.
    float GetMagicianTanSheAddPercent() const { return Magician().Factor(Card::TanShePercent); }
    int GetMagicianThunderRatio() const { return Magician().Sum(Card::Thunder, Card::ThunderRatio); }
    // Like the other special hits, this includes the tree's part even when Thunder is not held.
    float GetMagicianThunderHit() const { return Magician().Strength(Card::Thunder); }

    // The cards of every troop.
    float GetCommonAttSpeedAdd() const { return AttSpeedAdd(troop::kEvery); }
    // kEvery is none of the four troops, so its own part comes from the empty family and the
    // common cards are counted once, not twice.
    float GetCommonAttAdd() const { return AttAdd(troop::kEvery); }
    float GetCommonAttFix() const { return AttFix(troop::kEvery); }
    float GetCommonAttFixPercent() const { return AttFixPercent(troop::kEvery); }
    float GetCommonHpAdd() const { return HpAdd(troop::kEvery); }
    float GetCommonCriticalRate() const { return CriticalRate(troop::kEvery); }
    float GetCommonCriticalHitRate() const { return CriticalHitRate(troop::kEvery); }
    float GetCommonMissRate() const { return MissRate(troop::kEvery); }
    // Not what archers get, as they leave the common range card out.
    float GetCommonAttRangeAdd() const { return AttRangeAdd(troop::kEvery); }

private:
    /// Families 1 to 4 are the unit types, as in the technology ids. Family 0 stays empty.
    static constexpr int kNoFamily = 0;
    // Also the highest index of the families, so it sets the size of the array and the end of the
    // loop in InitTechnology.
    static constexpr int kCommonFamily = 5;

    const TroopCards& Own(tables::UnitType type) const {
        // The type's number is used as an index only after IsRegular has accepted it, so another
        // type can neither run past the array nor reach the common family.
        return families_[troop::IsRegular(type) ? static_cast<int>(type) : kNoFamily];
    }
    const TroopCards& Frost(tables::UnitType type) const {
        // Only these two families have the freeze cards at places 21 to 23.
        return type == troop::kArcher || type == troop::kMagician ? Own(type) : families_[kNoFamily];
    }
    const TroopCards& Infantry() const { return Own(troop::kInfantry); }
    const TroopCards& Archer() const { return Own(troop::kArcher); }
    const TroopCards& Cavalry() const { return Own(troop::kCavalry); }
    const TroopCards& Magician() const { return Own(troop::kMagician); }
    const TroopCards& Common() const { return families_[kCommonFamily]; }

    float WithCommon(tables::UnitType type, Card card) const { return Own(type).Add(card) + Common().Add(card); }
    // Scales each family before adding. Own 10 with 50 and common 4 with 100 give 15 + 8 = 23; one
    // boost on the joint sum would give something else.
    float WithCommon(tables::UnitType type, Card card, Card boost) const {
        return Own(type).Scaled(card, boost) + Common().Scaled(card, boost);
    }

    // The one place where card values are written, both at the start and on a change.
    void ReadCard(int family, int card);

    // Indexed by family. It starts out zeroed, so before InitTechnology no card counts as held.
    // Index 0 must never be written, because Own and Frost rely on it to answer nothing.
    std::array<TroopCards, kCommonFamily + 1> families_{};
};

}  // namespace battle
