/*
 * Builds all tables as the bases of a single object and hands each of them out by reference.
 * `Inst` loads them from the asset package on first use and `Load` takes them from another source;
 * both end in the constructor, which reads the files one by one and then has the tables resolve
 * their references. The state they share is the optional in `Registry`, which is filled only when
 * a load has succeeded.
 */
#include "tables/DicManager.h"

#include <optional>

#include "engine/core/Error.h"
#include "engine/core/Instance.h"
#include "engine/core/Log.h"
#include "frame/assets/ResManager.h"
#include "tables/TableList.h"

namespace tables {

namespace {

constexpr int kSampleRow = 10000;

template <class TableClass>
TableClass ReadTable(const DicManager::Loader& loader) {
    const std::string file = FileName<TableClass>();
    try {
        // The parsed document is a temporary that is gone after this statement, so a table has to
        // take its data out while it is being built.
        return TableClass(loader(file).Root());
    } catch (const std::exception& error) {
        throw engine::FatalError("The table {}.json cannot be read: {}.", file, error.what());
    }
}

/// One table of each class. Bases are built in the order they are listed, which makes that the order of loading.
template <class... TableClass>
struct TableSet : TableClass... {
    // References wait for the body, when every base exists, so a row can refer to a table that
    // comes later in the list.
    explicit TableSet(const DicManager::Loader& loader) : TableClass(ReadTable<TableClass>(loader))... {
        const TableMap tables{{TableClass::kName, static_cast<const TableClass*>(this)}...};
        (TableClass::Resolve(tables), ...);
    }

    // The qualified call picks the method of each base, which the one declared here would
    // otherwise hide.
    void TranslateText(const Translator& translator) { (TableClass::TranslateText(translator), ...); }
};

// The optional is needed because `DicManager` has no default constructor; empty means that nothing
// is loaded.
struct Registry {
    std::optional<DicManager> inst;
};

}  // namespace

// Completes the type that the header only declares, which keeps `TableSet` and the table list out
// of the header.
struct DicManager::Tables : WithEveryTable<TableSet> {
    using TableSet::TableSet;
};

const DicManager& DicManager::Inst() {
    // This is a reference, not a copy, so it sees the registry that `Load` puts there below.
    const auto& inst = engine::Instance<Registry>().inst;
    if (!inst) [[unlikely]] {
        Load(&LoadByteBuf);
    }
    return *inst;
}

void DicManager::Load(const Loader& loader) {
    // A second `emplace` would destroy the present registry, and with it rows that callers may
    // still point to.
    if (IsLoadDicComplete()) throw engine::Error("The tables are loaded already");
    // If the constructor throws, the optional stays empty and a later call can load again.
    engine::Instance<Registry>().inst.emplace(loader);
}

bool DicManager::IsLoadDicComplete() {
    return engine::Instance<Registry>().inst.has_value();
}

engine::JsonDocument DicManager::LoadByteBuf(const std::string& file) {
    const auto text = frame::ResManager::Inst().LoadJsonDicSync<frame::TextAsset>(file);
    // The wording completes the message of `ReadTable`, which puts the table's name in front.
    if (!text) throw engine::Error("the file is missing");
    return engine::JsonDocument(text->text);
}

DicManager::DicManager(const Loader& loader) : tables_(std::make_unique<Tables>(loader)) {}

// Defaulted here because `unique_ptr` can delete `Tables` only where that type is complete.
DicManager::~DicManager() = default;

// Changes the rows in place and is not const, so it cannot be called on what `Inst` returns.
void DicManager::TranslateText(const Translator& translator) {
    tables_->TranslateText(translator);
}

void DicManager::InitDatas() const {
    engine::LogInfo(TbItem().Get(kSampleRow).Desc);
}

// clang-format off
const TbItem& DicManager::TbItem() const { return *tables_; }
// `Tables` derives from the table classes, so `*tables_` converts to the one named as the return
// type. An accessor for a class that is not in the table list would not compile.
const LanguageDicTable& DicManager::LanguageDicTable() const { return *tables_; }
const ModuleDicTable& DicManager::ModuleDicTable() const { return *tables_; }
const ItemDicTable& DicManager::ItemDicTable() const { return *tables_; }
const BuildDicTable& DicManager::BuildDicTable() const { return *tables_; }
const FightDicTable& DicManager::FightDicTable() const { return *tables_; }
const GeneralDicTable& DicManager::GeneralDicTable() const { return *tables_; }
const GeneralLevelDicTable& DicManager::GeneralLevelDicTable() const { return *tables_; }
const HomeLevelDicTable& DicManager::HomeLevelDicTable() const { return *tables_; }
const SkillDicTable& DicManager::SkillDicTable() const { return *tables_; }
const UnitDicTable& DicManager::UnitDicTable() const { return *tables_; }
const EquipDicTable& DicManager::EquipDicTable() const { return *tables_; }
const SearchDicTable& DicManager::SearchDicTable() const { return *tables_; }
const ConfigDicTable& DicManager::ConfigDicTable() const { return *tables_; }
const FightCOEDicTable& DicManager::FightCOEDicTable() const { return *tables_; }
const CityArmyDicTable& DicManager::CityArmyDicTable() const { return *tables_; }
const GeneralOfficialDicTable& DicManager::GeneralOfficialDicTable() const { return *tables_; }
const EquipSuitDicTable& DicManager::EquipSuitDicTable() const { return *tables_; }
const BigWeaponDicTable& DicManager::BigWeaponDicTable() const { return *tables_; }
const WorldOfficialDicTable& DicManager::WorldOfficialDicTable() const { return *tables_; }
const TechnologyDicTable& DicManager::TechnologyDicTable() const { return *tables_; }
const AchievementDicTable& DicManager::AchievementDicTable() const { return *tables_; }
const OrderDicTable& DicManager::OrderDicTable() const { return *tables_; }
const EcsUnitDicTable& DicManager::EcsUnitDicTable() const { return *tables_; }
const LevelDicTable& DicManager::LevelDicTable() const { return *tables_; }
const LevelStepDicTable& DicManager::LevelStepDicTable() const { return *tables_; }
const TechnologyExpDicTable& DicManager::TechnologyExpDicTable() const { return *tables_; }
const TechnologyLevelDicTable& DicManager::TechnologyLevelDicTable() const { return *tables_; }
const TechnologyUnlockDicTable& DicManager::TechnologyUnlockDicTable() const { return *tables_; }
const ChapterDicTable& DicManager::ChapterDicTable() const { return *tables_; }
// clang-format on

}  // namespace tables
