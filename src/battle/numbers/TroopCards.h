#pragma once

#include <array>
#include <cstddef>

namespace battle {

/// A battle card's place in its troop's family: the last digits of its technology id.
enum class Card {
    // Every family has these, the common one included.
    AttSpeed = 1,
    Att,
    AttBoost,  ///< A boost is a percentage on the card before it.
    AttFix,
    AttFixPercent,
    Hp,
    HpBoost,
    CriticalRate,
    CriticalHitRate,
    MissRate,
    AttRange,

    // The four troops have these.
    AttNum = 12,
    Bleed = 15,
    BleedAdd,
    BleedBoost,
    Sleep,
    SleepRate,
    SleepTime,

    // Infantry.
    MultipleAtt = 13,
    MultipleAttBoost,
    ExtraTarget = 21,
    AvoidHit,
    AvoidHitRatio,

    // Archers and magicians.
    Freeze = 21,
    FreezeRate,
    FreezeTime,

    // Archers.
    Blood = 24,
    BloodRatio,

    // Cavalry.
    Tread = 21,
    TreadNum,
    TreadAdd,
    TreadPercent,
    Thump,
    ThumpRatio,

    // Magicians.
    TanShe = 24,  ///< The bolt that bounces from enemy to enemy.
    TanSheNum,
    TanSheAdd,
    TanShePercent,
    Thunder,
    ThunderRatio,
};

/// The values of the cards that the player holds of one family, and the few ways in which they combine.
/// A card that is not held reads as 0.
class TroopCards {
public:
    static constexpr int kLastCard = static_cast<int>(Card::ThunderRatio);

    struct Value {
        bool held = false;
        int add = 0;
        int add2 = 0;
    };

    /// From the technology tree: percent added to the strength of the troop's special hit.
    int treeStrength = 0;

    void Set(Card card, Value value) { values_.at(static_cast<std::size_t>(card)) = value; }

    [[nodiscard]] bool Held(Card card) const { return Of(card).held; }
    [[nodiscard]] int Count(Card card) const { return Of(card).add; }
    [[nodiscard]] int Second(Card card) const { return Of(card).add2; }
    [[nodiscard]] float Add(Card card) const { return static_cast<float>(Count(card)); }
    [[nodiscard]] int Sum(Card first, Card second) const { return Count(first) + Count(second); }
    /// A card's value, raised by the percentage of another.
    [[nodiscard]] float Scaled(Card card, Card boost) const {
        return static_cast<float>(static_cast<long long>(Count(card)) * (100 + Count(boost))) * 0.01F;
    }
    /// What the card that grants an ability gives by itself.
    [[nodiscard]] int IfHeld(Card card, int value) const { return Held(card) ? value : 0; }
    /// The strength of a special hit, as a fraction.
    [[nodiscard]] float Strength(Card card) const { return static_cast<float>(Second(card) + treeStrength) * 0.01F; }
    /// A percentage as a factor.
    [[nodiscard]] float Factor(Card card) const {
        return Held(card) ? static_cast<float>(Count(card) + 100) * 0.01F : 1;
    }

private:
    [[nodiscard]] const Value& Of(Card card) const { return values_[static_cast<std::size_t>(card)]; }

    std::array<Value, kLastCard + 1> values_{};
};

}  // namespace battle
