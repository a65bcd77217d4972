#pragma once

#include <string>
#include <string_view>

#include "tables/DicManager.h"

namespace tables {

/// Gives `Holder` every table class, in the order of loading.
template <template <class...> class Holder>
using WithEveryTable =
    Holder<TbItem, LanguageDicTable, ModuleDicTable, ItemDicTable, BuildDicTable, FightDicTable, GeneralDicTable,
           GeneralLevelDicTable, HomeLevelDicTable, SkillDicTable, UnitDicTable, EquipDicTable, SearchDicTable,
           ConfigDicTable, FightCOEDicTable, CityArmyDicTable, GeneralOfficialDicTable, EquipSuitDicTable,
           BigWeaponDicTable, WorldOfficialDicTable, TechnologyDicTable, AchievementDicTable, OrderDicTable,
           EcsUnitDicTable, LevelDicTable, LevelStepDicTable, TechnologyExpDicTable, TechnologyLevelDicTable,
           TechnologyUnlockDicTable, ChapterDicTable>;

/// The file of a table, without folder or extension: "item.TbItem" is kept in "item_tbitem".
template <class TableClass>
[[nodiscard]] std::string FileName() {
    std::string name(TableClass::kName);
    for (char& letter : name) {
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
        if (letter == '.') letter = '_';
    }
    return name;
}

}  // namespace tables
