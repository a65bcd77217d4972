/*
 * Checks how the cards a player holds turn into battle numbers, and how units use those numbers.
 * The first test runs a table of getters against sets of cards, reading each result right after
 * the cards are taken and again after the level is started anew. The second looks at units already
 * on the field while cards come and go. The third counts many random skill rolls and compares the
 * shares with the expected chances.
 */
#include "battle/FightTest.h"
#include "data/proxies/TechnologyDataProxy.h"
#include "data/values/GeneralSkillVo.h"

namespace battle {
namespace {

using Calculate = EcsFightCalculate;
using EcsFightCalculateTest = FightTest;

struct Case {
    // Holds a member function pointer for most cases and a lambda where the getter needs an
    // argument.
    std::function<float(const Calculate&)> getter;
    std::vector<std::pair<int, int>> cards;
    float expected;
};

TEST_F(EcsFightCalculateTest, CombinesTheCardsHeld) {
    // Cards of the unit's own kind and common ones may add up, as in the first case: 10 + 5 = 15,
    // while the infantry's 50 is left out. Others raise a card by a percentage: 10 with 20 on top
    // is 10 * 1.2 = 12. An archer's own 602004 takes the place of the common 605004, giving 10 and
    // not 30, whereas for infantry the two add up to 30.
    const std::vector<Case> cases{
        {&Calculate::GetCavalryAttSpeedAdd, {{603001, 10}, {605001, 5}, {601001, 50}}, 15},
        {&Calculate::GetInfantryAttAdd, {{601003, 50}, {605002, 10}}, 10},
        {&Calculate::GetMagicianHpAdd, {{604006, 20}, {604007, 50}, {605006, 10}, {605007, 10}}, 41},
        {&Calculate::GetCommonHpAdd, {{604006, 20}, {605006, 10}}, 10},
        {&Calculate::GetInfantryAttFix, {{601004, 10}, {605004, 20}}, 30},
        {&Calculate::GetArcherAttFix, {{602004, 10}, {605004, 20}}, 10},
        {&Calculate::GetArcherAttFix, {{605004, 20}}, 20},
        {&Calculate::GetArcherAttRangeAdd, {{602011, 1}, {605011, 5}}, 1},
        {&Calculate::GetInfantryAttNumAdd, {{601012, 5}, {601021, 50}}, 6},
        {&Calculate::GetArcherAttNumAdd, {{602012, 5}, {602021, 50}, {601021, 1}}, 5},
        {&Calculate::GetInfantryMultipleAttAdd, {{601013, 10}, {601014, 20}}, 12},
        {&Calculate::GetArcherBleedAdd, {{602016, 10}, {602017, 100}}, 20},
        {&Calculate::GetCavalrySleepRate, {{603018, 10}, {603019, 5}}, 15},
        {&Calculate::GetCavalrySleepTime, {{603018, 10}, {603020, 5}}, 6},
        {&Calculate::GetMagicianFrozenTime, {{604021, 10}}, 1},
        {&Calculate::GetMagicianFrozenHit, {{604021, 10}, {604023, 50}}, 5 + 3},
        {[](const Calculate& c) { return c.FrozenRate(troop::kCavalry); }, {{603021, 10}, {603022, 5}}, 0},
        {&Calculate::GetCavalryTreadNum, {{603021, 10}, {603022, 5}}, 7},
        {&Calculate::GetCavalryTreadAddPercent, {}, 1},
        {&Calculate::GetMagicianTanSheAddPercent, {{604027, 50}}, 1.5F},
        {&Calculate::GetMagicianThunderRatio, {{604028, 10}, {604029, 5}}, 15},
        {&Calculate::GetInfantryAvoidHit, {{601022, 1}}, 0.08F},
        {&Calculate::GetCavalryThumpHit, {{603025, 1}}, 0.13F},
        {&Calculate::GetArcherBloodHit, {{602024, 1}}, 0.23F},
        {&Calculate::GetMagicianThunderHit, {}, 0.5F},
    };
    Skirmish();
    // These lie under the last four results. GetMagicianThunderHit holds no card, so its 0.5 is
    // the unlocked 50 as a percentage.
    for (const auto& [id, value] : {std::pair{608005, 5}, {608006, 10}, {608007, 20}, {608008, 50}}) Unlock(id, value);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Starts without the cards of the case before; otherwise the lone 605004 would still meet
        // 602004 and give 10 instead of 20.
        Fight().StartLevel(level, true);
        for (const auto& [id, value] : cases[i].cards) Hold(id, value);
        EXPECT_FLOAT_EQ(cases[i].getter(Fight().calculate), cases[i].expected) << "case " << i;
        // Keeps the cards but works the numbers out again, so the sum built up card by card must
        // equal the one taken from the whole hand.
        Fight().StartLevel(level, false);
        EXPECT_FLOAT_EQ(cases[i].getter(Fight().calculate), cases[i].expected) << "case " << i << ", read anew";
    }
}

TEST_F(EcsFightCalculateTest, RangeAndCountReachTheUnitsOnTheField) {
    Skirmish();
    const UnitPtr infantry = Red(Kind(troop::kInfantry));
    const UnitPtr archer = Red(Kind(troop::kArcher));
    const UnitPtr blue = Blue(Kind(troop::kInfantry));
    Hold(605011, 5);
    Hold(602012, 1);
    Hold(601021, 1);
    // Of the three units, the red infantry alone gains the 5, and loses it when the card is
    // removed below.
    EXPECT_EQ(infantry->AttackRange(), 25);
    EXPECT_EQ(archer->AttackRange(), 20);
    EXPECT_EQ(blue->AttackRange(), 20);
    // Unlike the infantry's card, this one reaches an archer who is already on the field.
    EXPECT_EQ(archer->AttackNum(), 2);
    EXPECT_EQ(infantry->AttackNum(), 1) << "That card counts only for new units.";
    EXPECT_EQ(Red(Kind(troop::kInfantry))->AttackNum(), 2);

    data::TechnologyDataProxy::Inst().RemoveTechnology(tables::TechnologyId::ID_605011);
    EXPECT_EQ(infantry->AttackRange(), 20);
}

TEST_F(EcsFightCalculateTest, AnEnemyRollsOnceForAllItsSkillsAndAGeneralOnceForEach) {
    Skirmish();
    const auto shares = [](const EcsUnitVo& unit) {
        std::map<int, double> byLevel;
        for (int i = 0; i < 10000; ++i) {
            // A roll that yields no skill adds to no entry, so the shares may sum to less than 1.
            if (const auto* row = Calculate::GetSkillInfo(unit)) byLevel[row->AddValue] += 1.0 / 10000;
        }
        return byLevel;
    };
    // With 10000 rolls the standard deviation is at most 0.005, so 0.02 leaves four times that.
    const auto about = [](int value, double share) { return testing::Pair(value, testing::DoubleNear(share, 0.02)); };

    constexpr auto kId = tables::TechnologyId::ID_606001;
    auto& row = Kind();
    // The numbers are limits for a single roll, not chances of their own: below 10 gives the first
    // skill, a share of 0.1, and from there to 30 the second, a share of 0.2.
    row.Skills = {{10, kId, 1}, {30, kId, 5}, {60, kId, 77}};  // The last has no row.
    EXPECT_THAT(shares(*Blue(row)), testing::ElementsAre(about(1, 0.1), about(5, 0.2)));

    const UnitPtr red = Red(row);
    // The row's skills do not count for a red unit; its skills come from its general.
    EXPECT_THAT(shares(*red), testing::IsEmpty());
    red->generalVo = Recruit(2);
    for (const int value : {1, 5}) {
        red->generalVo->generalRatioSkills.push_back(
            std::make_shared<data::GeneralSkillRatioVo>(data::GeneralSkillRatioVo{50, 0, &Skill(kId, value)}));
    }
    // The second skill is rolled when the first fails: 0.5 * 0.5 = 0.25.
    EXPECT_THAT(shares(*red), testing::ElementsAre(about(1, 0.5), about(5, 0.25)));
}

}  // namespace
}  // namespace battle
