/*
 * Turns numbers, enum values and times into the short texts that screens show, and keeps no state
 * between calls. The number helpers only format. The name functions choose a text id by enum value
 * and fetch its text through GetL. The functions for generals, equipment and colours gather their
 * values first and then pass them to the number helpers, so a change to GetPropAdd, GetAdd or
 * GetPercent shows in their texts too.
 */
#include "data/TextUtl.h"

#include <fmt/format.h>

#include "data/GameDate.h"
#include "data/Saturate.h"
#include "data/values/GeneralVo.h"
#include "data/values/PropType.h"
#include "frame/utils/ColorUtl.h"
#include "tables/LanguageUtl.h"

namespace data::TextUtl {

using tables::LanID;
using tables::LanguageUtl::GetL;

std::string GetX(int num) {
    return fmt::format("x{}", num);
}

std::string GetX(std::string_view num) {
    return fmt::format("x{}", num);
}

std::string GetAdd(int num) {
    return fmt::format("+{}", num);
}

// Takes a text that is already formatted, which lets calls nest: GetAdd(GetPercent(3)) gives
// "+3%".
std::string GetAdd(std::string_view num) {
    return fmt::format("+{}", num);
}

// Expects the amount without its sign, since the minus is put before whatever the number prints
// as.
std::string GetMinus(int num) {
    return fmt::format("-{}", num);
}

std::string GetPercent(int num) {
    return fmt::format("{}%", num);
}

std::string GetPercent(std::string_view num) {
    return fmt::format("{}%", num);
}

std::string GetLv(int level) {
    return fmt::format("Lv.{}", level);
}

std::string GetKm(int distance) {
    return fmt::format("{}km", distance);
}

std::string GetPropAdd(int baseValue, int addValue) {
    return fmt::format("{}+{}", baseValue, addValue);
}

std::string GetMiddleAdd(int num1, int num2) {
    return fmt::format("{}+{}", num1, num2);
}

std::string GetDivideAdd(int num1, int num2) {
    return fmt::format("{}/{}", num1, num2);
}

// The text comes first in the arguments but second in the markup: ("hi", "red") gives
// "[color=red]hi[/color]".
std::string GetUbbText(std::string_view context, std::string_view color) {
    return fmt::format("[color={}]{}[/color]", color, context);
}

std::string GetShortNum(int num) {
    constexpr int kShortFrom = 100'000;
    constexpr auto kTenThousandsText = LanID::ID_1000036;
    // The division drops the rest, so 99999 stays "99999" while 123456 passes 12 to the text.
    // Negative numbers are below the limit and keep their digits.
    return num < kShortFrom ? std::to_string(num) : GetL(kTenThousandsText, num / 10'000);
}

std::string GetColorAddPercent(int num) {
    namespace ColorUtl = frame::ColorUtl;
    // A negative number brings its own minus, so GetAdd must be left out here or -3 would read
    // "+-3%". Zero takes the other branch and becomes a green "+0%".
    if (num < 0) return ColorUtl::GetUbbColorTxt(GetPercent(num), ColorUtl::RED);
    return ColorUtl::GetUbbColorTxt(GetAdd(GetPercent(num)), ColorUtl::GREEN);
}

std::string GetGeneralPropName(tables::GeneralPropType generalPropType) {
    return GetL(ByPropType(generalPropType, LanID::ID_1000003, LanID::ID_1000004, LanID::ID_1000005));
}

// The text ids do not run in step with the types: TYPE_4 has ID_1000011 and TYPE_5 has ID_1000010.
// An unlisted type still gets a text.
std::string GetUnitTypeName(tables::UnitType unitType) {
    switch (unitType) {
        using enum tables::UnitType;
        case TYPE_1: return GetL(LanID::ID_1000007);
        case TYPE_2: return GetL(LanID::ID_1000008);
        case TYPE_3: return GetL(LanID::ID_1000009);
        case TYPE_4: return GetL(LanID::ID_1000011);
        case TYPE_5: return GetL(LanID::ID_1000010);
        default: return GetL(LanID::ID_1000006);
    }
}

std::string GetEquipPropName(tables::SkillEffectType propType) {
    switch (propType) {
        using enum tables::SkillEffectType;
        case ID_1: return GetL(LanID::ID_2050002);
        case ID_2: return GetL(LanID::ID_2050003);
        case ID_4: return GetL(LanID::ID_2050005);
        case ID_5: return GetL(LanID::ID_2050006);
        case ID_6: return GetL(LanID::ID_2050007);
        case ID_7: return GetL(LanID::ID_2050008);
        case ID_8: return GetL(LanID::ID_2050009);
        case ID_9: return GetL(LanID::ID_2050010);
        // ID_3 has no case above, so it ends here with the unlisted types.
        default: return "";
    }
}

std::string GetCardTypeName(CardType cardType) {
    switch (cardType) {
        case CardType::General: return GetL(LanID::ID_5030001);
        case CardType::Technology: return GetL(LanID::ID_5030002);
        default: return "";
    }
}

std::string GetTechnologyTypeName(tables::TechnologyType technologyType) {
    switch (technologyType) {
        using enum tables::TechnologyType;
        case NeiZheng: return GetL(LanID::ID_1000028);
        case MaoYi: return GetL(LanID::ID_1000029);
        case ZhanDou: return GetL(LanID::ID_1000030);
        default: return GetL(LanID::ID_1000037);
    }
}

std::string GetBuildGeneralEffectType(tables::GeneralType generalType) {
    std::string property;
    switch (generalType) {
        using enum tables::GeneralType;
        case COMMAND: property = GetL(LanID::ID_3010008); break;
        case FORCE: property = GetL(LanID::ID_3010009); break;
        case INTELLIGENCE: property = GetL(LanID::ID_3010010); break;
        default: break;
    }
    // For another general type the property stays empty, and the sentence is still built around
    // it.
    return GetL(LanID::ID_3010007, property);
}

std::string GetGeneralAllPropDesc(const GeneralPtr& generalVo, tables::GeneralPropType generalPropType) {
    // What the general's own sources add and what the equipment adds become one bonus: 30 with 8
    // and 4 reads "30+12". The pointer must not be null.
    const int bonus = SaturatingAdd(generalVo->GetGeneralAllBasePropAddValue(generalPropType),
                                    generalVo->GetEquipPropAddValue(generalPropType));
    return GetPropAdd(generalVo->GetGeneralBasePropValue(generalPropType), bonus);
}

std::string GetEquipAllPropDesc(const EquipPtr& equipVo, tables::GeneralPropType generalPropType) {
    // The number after the plus is the intensity of the piece, whichever property is asked for.
    return GetPropAdd(equipVo->GetEquipBasePropAddValue(generalPropType), equipVo->intensity);
}

std::string GetTimeFormat1(float seconds) {
    const int whole = Truncate(seconds);
    // Minutes are not wrapped into hours, unlike in GetTimeStr.
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

std::string GetTimeDesc(int gameTime) {
    const GameDate date = GameDate::FromGameTime(gameTime);
    // The date signs are written here and not fetched through GetL, so they do not change with the
    // language.
    return fmt::format("{}年{}月{}日", date.year, date.month, date.day);
}

std::string GetTimeStr(float seconds, TimeType timeType) {
    const int whole = Truncate(seconds);
    const int days = whole / 86400 % 30;
    // With no full day to show, D_H_M_S falls through to the hours form at the end.
    if (timeType == TimeType::D_H_M_S && days > 0) return fmt::format("{:02} Days", days + 1);
    if (timeType == TimeType::S) return fmt::format("{:02}", whole % 60);
    // Units above the largest one shown are dropped: 3725 seconds give "02:05" here, "05" for S
    // and "01:02:05" for H_M_S.
    if (timeType == TimeType::M_S) return fmt::format("{:02}:{:02}", whole / 60 % 60, whole % 60);
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600 % 24, whole / 60 % 60, whole % 60);
}

}  // namespace data::TextUtl
