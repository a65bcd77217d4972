#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "tables/AchievementDicTable.h"
#include "tables/BigWeaponDicTable.h"
#include "tables/BuildDicTable.h"
#include "tables/ChapterDicTable.h"
#include "tables/CityArmyDicTable.h"
#include "tables/ConfigDicTable.h"
#include "tables/EcsUnitDicTable.h"
#include "tables/Enums.h"
#include "tables/EquipDicTable.h"
#include "tables/EquipSuitDicTable.h"
#include "tables/FightCOEDicTable.h"
#include "tables/FightDicTable.h"
#include "tables/GeneralDicTable.h"
#include "tables/GeneralLevelDicTable.h"
#include "tables/GeneralOfficialDicTable.h"
#include "tables/HomeLevelDicTable.h"
#include "tables/ItemDicTable.h"
#include "tables/LanguageDicTable.h"
#include "tables/LevelDicTable.h"
#include "tables/LevelStepDicTable.h"
#include "tables/ModuleDicTable.h"
#include "tables/OrderDicTable.h"
#include "tables/SearchDicTable.h"
#include "tables/SkillDicTable.h"
#include "tables/TbItem.h"
#include "tables/TechnologyDicTable.h"
#include "tables/TechnologyExpDicTable.h"
#include "tables/TechnologyLevelDicTable.h"
#include "tables/TechnologyUnlockDicTable.h"
#include "tables/UnitDicTable.h"
#include "tables/WorldOfficialDicTable.h"

namespace tables {

/// The registry of the thirty tables. They are read once and never change, so a `const Row*` may be kept for as long
/// as the game runs.
class DicManager {
public:
    /// Gives the parsed file of a table, named without folder or extension ("leveldictable").
    using Loader = std::function<engine::JsonDocument(const std::string& file)>;

    static constexpr std::string_view DicFolder = "AssetBundles/Dictionary/";

    /// The registry; the first use loads it from the asset package. A failed load throws a FatalError that names the
    /// file, the row and the key, and keeps nothing: the next use starts again.
    [[nodiscard]] static const DicManager& Inst();
    /// Builds the registry from another source. Only before the first use: rows that were handed out must stay valid.
    static void Load(const Loader& loader);
    [[nodiscard]] static bool IsLoadDicComplete();
    /// The loader of the game: reads the file from the asset package.
    [[nodiscard]] static engine::JsonDocument LoadByteBuf(const std::string& file);

    /// Reads every table, in the order of the accessors below, and then resolves their references.
    explicit DicManager(const Loader& loader);
    ~DicManager();
    DicManager(const DicManager&) = delete;
    DicManager& operator=(const DicManager&) = delete;

    void TranslateText(const Translator& translator);
    /// Logs the description of the sample table's row 10000, as a sign that the tables arrived.
    void InitDatas() const;

    [[nodiscard]] const tables::TbItem& TbItem() const;
    [[nodiscard]] const tables::LanguageDicTable& LanguageDicTable() const;
    [[nodiscard]] const tables::ModuleDicTable& ModuleDicTable() const;
    [[nodiscard]] const tables::ItemDicTable& ItemDicTable() const;
    [[nodiscard]] const tables::BuildDicTable& BuildDicTable() const;
    [[nodiscard]] const tables::FightDicTable& FightDicTable() const;
    [[nodiscard]] const tables::GeneralDicTable& GeneralDicTable() const;
    [[nodiscard]] const tables::GeneralLevelDicTable& GeneralLevelDicTable() const;
    [[nodiscard]] const tables::HomeLevelDicTable& HomeLevelDicTable() const;
    [[nodiscard]] const tables::SkillDicTable& SkillDicTable() const;
    [[nodiscard]] const tables::UnitDicTable& UnitDicTable() const;
    [[nodiscard]] const tables::EquipDicTable& EquipDicTable() const;
    [[nodiscard]] const tables::SearchDicTable& SearchDicTable() const;
    [[nodiscard]] const tables::ConfigDicTable& ConfigDicTable() const;
    [[nodiscard]] const tables::FightCOEDicTable& FightCOEDicTable() const;
    [[nodiscard]] const tables::CityArmyDicTable& CityArmyDicTable() const;
    [[nodiscard]] const tables::GeneralOfficialDicTable& GeneralOfficialDicTable() const;
    [[nodiscard]] const tables::EquipSuitDicTable& EquipSuitDicTable() const;
    [[nodiscard]] const tables::BigWeaponDicTable& BigWeaponDicTable() const;
    [[nodiscard]] const tables::WorldOfficialDicTable& WorldOfficialDicTable() const;
    [[nodiscard]] const tables::TechnologyDicTable& TechnologyDicTable() const;
    [[nodiscard]] const tables::AchievementDicTable& AchievementDicTable() const;
    [[nodiscard]] const tables::OrderDicTable& OrderDicTable() const;
    [[nodiscard]] const tables::EcsUnitDicTable& EcsUnitDicTable() const;
    [[nodiscard]] const tables::LevelDicTable& LevelDicTable() const;
    [[nodiscard]] const tables::LevelStepDicTable& LevelStepDicTable() const;
    [[nodiscard]] const tables::TechnologyExpDicTable& TechnologyExpDicTable() const;
    [[nodiscard]] const tables::TechnologyLevelDicTable& TechnologyLevelDicTable() const;
    [[nodiscard]] const tables::TechnologyUnlockDicTable& TechnologyUnlockDicTable() const;
    [[nodiscard]] const tables::ChapterDicTable& ChapterDicTable() const;

private:
    struct Tables;
    std::unique_ptr<Tables> tables_;
};

}  // namespace tables
