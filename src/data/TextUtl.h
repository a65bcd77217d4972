#pragma once

#include <string>
#include <string_view>

#include "data/values/CardVo.h"
#include "data/values/Fwd.h"
#include "tables/ids/BuildId.h"
#include "tables/ids/GeneralPropType.h"
#include "tables/ids/SkillEffectType.h"
#include "tables/ids/TechnologyType.h"
#include "tables/ids/UnitType.h"

namespace data {

/// The largest unit that a timer text shows.
enum class TimeType { D_H_M_S = 0, H_M_S = 1, M_S = 2, S = 3 };

/// The texts that screens make of numbers, types and times.
namespace TextUtl {

[[nodiscard]] std::string GetX(int num);  ///< "x3"
[[nodiscard]] std::string GetX(std::string_view num);
[[nodiscard]] std::string GetAdd(int num);  ///< "+3"
[[nodiscard]] std::string GetAdd(std::string_view num);
[[nodiscard]] std::string GetMinus(int num);    ///< "-3"
[[nodiscard]] std::string GetPercent(int num);  ///< "3%"
[[nodiscard]] std::string GetPercent(std::string_view num);
[[nodiscard]] std::string GetLv(int level);                         ///< "Lv.3"
[[nodiscard]] std::string GetKm(int distance);                      ///< "3km"
[[nodiscard]] std::string GetPropAdd(int baseValue, int addValue);  ///< "30+4"
[[nodiscard]] std::string GetMiddleAdd(int num1, int num2);         ///< "3+4"
[[nodiscard]] std::string GetDivideAdd(int num1, int num2);         ///< "3/4"
/// The digits below 100000, and a count of ten-thousands from there on.
[[nodiscard]] std::string GetShortNum(int num);
/// "+3%" in green, or "-3%" in red.
[[nodiscard]] std::string GetColorAddPercent(int num);
[[nodiscard]] std::string GetUbbText(std::string_view context, std::string_view color);

[[nodiscard]] std::string GetGeneralPropName(tables::GeneralPropType generalPropType);
[[nodiscard]] std::string GetUnitTypeName(tables::UnitType unitType);
/// Empty for what is no equipment property.
[[nodiscard]] std::string GetEquipPropName(tables::SkillEffectType propType);
[[nodiscard]] std::string GetCardTypeName(CardType cardType);
[[nodiscard]] std::string GetTechnologyTypeName(tables::TechnologyType technologyType);
[[nodiscard]] std::string GetBuildGeneralEffectType(tables::GeneralType generalType);

/// The row's value and all that is added to it, as "30+12".
[[nodiscard]] std::string GetGeneralAllPropDesc(const GeneralPtr& generalVo, tables::GeneralPropType generalPropType);
[[nodiscard]] std::string GetEquipAllPropDesc(const EquipPtr& equipVo, tables::GeneralPropType generalPropType);

/// Minutes and seconds, as "07:05" or "120:00".
[[nodiscard]] std::string GetTimeFormat1(float seconds);
/// The date of a game day.
[[nodiscard]] std::string GetTimeDesc(int gameTime);
[[nodiscard]] std::string GetTimeStr(float seconds, TimeType timeType);
/// A family name and one character of a given name.
[[nodiscard]] std::string GetRandomName();

}  // namespace TextUtl

}  // namespace data
