/*
 * Checks the strings made for display: shortened numbers, times and dates, type names, property
 * sums and random names. Apart from the random names, the tests hand tables of made and expected
 * text to one helper.
 */
#include <set>

#include "data/SampleGame.h"
#include "data/TextUtl.h"

namespace test {
namespace {

using Texts = SampleGame;
using namespace TextUtl;

void ExpectTexts(std::initializer_list<std::pair<std::string, const char*>> cases) {
    for (const auto& [made, expected] : cases) EXPECT_EQ(made, expected);
}

TEST_F(Texts, Numbers) {
    // From 100'000 on, numbers are counted in ten thousands and cut, not rounded: 1'239'999 gives
    // 123W. Zero takes the colour of a gain.
    ExpectTexts({{GetShortNum(99'999), "99999"},
                 {GetShortNum(100'000), "10W"},
                 {GetShortNum(1'239'999), "123W"},
                 {GetAdd(-3), "+-3"},
                 {GetColorAddPercent(0), "[color=#3cb528]+0%[/color]"},
                 {GetColorAddPercent(-5), "[color=#FF0000]-5%[/color]"},
                 {GetUbbText("a", "#123456"), "[color=#123456]a[/color]"}});
}

TEST_F(Texts, TimesAndDates) {
    // Fractions of a second are cut, and GetTimeFormat1 lets minutes run past 59. Dates use 30-day
    // months, 12 to a year, so day 390 = 360 + 30 ends month 1 of year 1. 90'125 seconds are one
    // day and 01:02:05; H_M_S drops the day.
    ExpectTexts({{GetTimeFormat1(59.9F), "00:59"},
                 {GetTimeFormat1(6000), "100:00"},
                 {GetTimeDesc(0), "0年0月30日"},
                 {GetTimeDesc(30), "0年1月30日"},
                 {GetTimeDesc(31), "0年2月1日"},
                 {GetTimeDesc(360), "0年12月30日"},
                 {GetTimeDesc(390), "1年1月30日"},
                 {GetTimeStr(3725.9F, TimeType::D_H_M_S), "01:02:05"},
                 {GetTimeStr(90'125, TimeType::D_H_M_S), "02 Days"},
                 {GetTimeStr(90'125, TimeType::H_M_S), "01:02:05"},
                 {GetTimeStr(3725, TimeType::M_S), "02:05"},
                 {GetTimeStr(3725, TimeType::S), "05"}});
}

// The sample text of each of these ids is the id itself.
TEST_F(Texts, TypeNamesWhereTheIdsAreOutOfStep) {
    // TYPE_4 and TYPE_5 have their ids in reverse order, so an id computed from the enum value
    // would name the wrong unit.
    ExpectTexts({{GetUnitTypeName(UnitType::TYPE_4), "1000011"},
                 {GetUnitTypeName(UnitType::TYPE_5), "1000010"},
                 {GetUnitTypeName(UnitType::TYPE_11), "1000006"},
                 {GetGeneralPropName(GeneralPropType{0}), "1000005"},
                 {GetEquipPropName(SkillEffectType::ID_3), ""},
                 {GetEquipPropName(SkillEffectType::ID_4), "2050005"},
                 {GetTechnologyTypeName(TechnologyType::DanJu), "1000037"},
                 {GetCardTypeName(CardType::Technology), "5030002"},
                 {GetBuildGeneralEffectType(GeneralType::FORCE), "<3010009>"},
                 {GetBuildGeneralEffectType(GeneralType::ALL), "<>"}});
}

TEST_F(Texts, PropertiesShowTheRowAndAllThatIsAdded) {
    const GeneralPtr general = Recruit(kFootman);
    const EquipPtr sword = Equips().AddNewEquip(kSword, 1);
    general->level = 2;
    general->basePropAddForce = 1;
    sword->intensity = 3;
    Equips().AutoEquip(general, GeneralPropType::FORCE);
    // 12 = 2 levels x 2 + 1 of basePropAddForce + the sword's 4 + its intensity of 3.
    ExpectTexts({{GetGeneralAllPropDesc(general, GeneralPropType::FORCE), "20+12"},
                 {GetEquipAllPropDesc(sword, GeneralPropType::FORCE), "4+3"}});
}

TEST_F(Texts, RandomNamesUseBothWholeLists) {
    constexpr std::size_t kCharacter = 3;  // Bytes.
    std::set<std::string> families;
    std::set<std::string> given;
    // With 254 given characters, 5000 draws make about 20 of each, so one missing by mere chance
    // is very unlikely.
    for (int i = 0; i < 5000; ++i) {
        const std::string name = GetRandomName();
        families.insert(name.substr(0, name.size() - kCharacter));
        given.insert(name.substr(name.size() - kCharacter));
    }
    EXPECT_THAT(families, AllOf(SizeIs(18), Contains("司马")));
    EXPECT_THAT(given, SizeIs(254));
}

}  // namespace
}  // namespace test
