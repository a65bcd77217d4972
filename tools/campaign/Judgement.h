#pragma once

#include "data/values/EquipVo.h"
#include "data/values/GeneralVo.h"
#include "tables/TechnologyDicTable.h"

/// The rules of thumb of a sensible player, who reads the texts but does not work the formulas out.
namespace campaign {

/// Roughly the percent by which a card's next level strengthens the present formation.
[[nodiscard]] float WorthOf(const tables::TechnologyDicVo& card);
/// Roughly the percent by which a piece strengthens its wearer's soldiers.
[[nodiscard]] float WorthOf(const data::EquipVo& piece);
/// How strong a general's soldiers are, all together, at some level.
[[nodiscard]] float StrengthOf(const data::GeneralVo& general, int level);

}  // namespace campaign
