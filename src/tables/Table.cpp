/*
 * Builds a table from its JSON array and answers lookups by key. The constructor reads each
 * element into the row list and enters its address in the key map, so the pointers that lookups
 * return last only as long as the rows. Resolve and TranslateText change rows in place, which
 * leaves those addresses valid.
 */
#include "tables/Table.h"

#include "tables/DicManager.h"
#include "tables/Record.h"
#include "tables/RecordJson.h"

namespace tables {

template <class Row, auto KeyField>
Table<Row, KeyField>::Table(const engine::JsonNode& file) {
    const std::vector<engine::JsonNode> nodes = file.Items();
    dataList_.reserve(nodes.size());  // The map points into the list, which must not move.
    dataMap_.reserve(nodes.size());
    for (const engine::JsonNode node : nodes) {
        try {
            Row& row = dataList_.emplace_back();
            ReadValue<Keys::Required>(node, row);
            // The key is known only once the row has been read. emplace keeps an existing entry
            // and returns false, which exposes the duplicate.
            if (!dataMap_.emplace(row.*KeyField, &row).second) {
                throw engine::Error("an earlier row has the same key, {}", FieldText(row.*KeyField));
            }
        } catch (const engine::Error& error) {
            // The failing row is already in the list, so its size counts from 1: a fault in the
            // third element gives "row 3: ...".
            throw engine::Error("row {}: {}", dataList_.size(), error.what());
        }
    }
}

// Moving a vector hands over its buffer, so the map's pointers still reach the rows.
template <class Row, auto KeyField>
Table<Row, KeyField>::Table(Table&&) noexcept = default;

template <class Row, auto KeyField>
Table<Row, KeyField>::~Table() = default;

template <class Row, auto KeyField>
const Row* Table<Row, KeyField>::GetOrDefault(const Key& key) const {
    const auto found = dataMap_.find(key);
    return found != dataMap_.end() ? found->second : nullptr;
}

template <class Row, auto KeyField>
const Row& Table<Row, KeyField>::Get(const Key& key) const {
    const Row* row = GetOrDefault(key);
    if (row == nullptr) throw engine::Error("No {} has the key {}", Row::kSchemaName, FieldText(key));
    return *row;
}

template <class Row, auto KeyField>
void Table<Row, KeyField>::Resolve(const TableMap& tables) {
    // The qualified name picks the free function over this member; before "::" the parameter
    // called tables is ignored.
    for (Row& row : dataList_) tables::Resolve(row, tables);
}

template <class Row, auto KeyField>
void Table<Row, KeyField>::TranslateText(const Translator& translator) {
    for (Row& row : dataList_) tables::TranslateText(row, translator);
}

template <class Row, auto KeyField>
const Row& Table<Row, KeyField>::Front() const {
    if (dataList_.empty()) throw engine::Error("The table of {} is empty", Row::kSchemaName);
    return dataList_.front();
}

template <class Row, auto KeyField>
const Row& Table<Row, KeyField>::Back() const {
    // Front throws on an empty table before the size is used, so the subtraction cannot wrap; with
    // 3 rows this is index 2.
    return (&Front())[dataList_.size() - 1];
}

// A new table needs its line here, or the members defined above fail to link.
template class Table<item::Item>;
template class Table<LanguageDicVo>;
template class Table<ModuleDicVo>;
template class Table<ItemDicVo>;
template class Table<BuildDicVo>;
template class Table<FightDicVo>;
template class Table<GeneralDicVo>;
template class Table<GeneralLevelDicVo>;
template class Table<HomeLevelDicVo>;
template class Table<SkillDicVo>;
template class Table<UnitDicVo>;
template class Table<EquipDicVo>;
template class Table<SearchDicVo>;
template class Table<ConfigDicVo>;
template class Table<FightCOEDicVo>;
// A table keyed by another member than Id names it, exactly as its base class does.
template class Table<CityArmyDicVo, &CityArmyDicVo::ConfigId>;
template class Table<GeneralOfficialDicVo, &GeneralOfficialDicVo::Level>;
template class Table<EquipSuitDicVo>;
template class Table<BigWeaponDicVo>;
template class Table<WorldOfficialDicVo, &WorldOfficialDicVo::Level>;
template class Table<TechnologyDicVo>;
template class Table<AchievementDicVo>;
template class Table<OrderDicVo>;
template class Table<EcsUnitDicVo>;
template class Table<LevelDicVo>;
template class Table<LevelStepDicVo>;
template class Table<TechnologyExpDicVo>;
template class Table<TechnologyLevelDicVo>;
template class Table<TechnologyUnlockDicVo>;
template class Table<ChapterDicVo>;

}  // namespace tables
