#pragma once

#include <array>

#include "tables/ids/TechnologyId.h"

namespace data {

/// The technologies of the tree that the rules on the player's data know by id.
namespace TreeTechnologies {

inline constexpr auto kMoreGenerals = tables::TechnologyId::ID_608001;
inline constexpr auto kLargerBag = tables::TechnologyId::ID_608009;
inline constexpr auto kEquipDropChance = tables::TechnologyId::ID_607006;
inline constexpr auto kBuffDropChance = tables::TechnologyId::ID_607007;
inline constexpr std::array kFieldBuffs{tables::TechnologyId::ID_606001, tables::TechnologyId::ID_606002,
                                        tables::TechnologyId::ID_606003, tables::TechnologyId::ID_606004};
/// For each equipment slot: the one that lets its pieces drop, and the one that lets them roll all their properties.
inline constexpr std::array kEquipDrops{tables::TechnologyId::ID_607002, tables::TechnologyId::ID_607003,
                                        tables::TechnologyId::ID_607004, tables::TechnologyId::ID_607005};
inline constexpr std::array kFullRolls{tables::TechnologyId::ID_607013, tables::TechnologyId::ID_607014,
                                       tables::TechnologyId::ID_607015, tables::TechnologyId::ID_607016};

}  // namespace TreeTechnologies

}  // namespace data
