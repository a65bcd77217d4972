#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetPackage.h"
#include "engine/core/Instance.h"
#include "engine/platform/Application.h"
#include "tables/DicManager.h"
#include "tables/RecordJson.h"
#include "tables/TableList.h"

/// Gives a test its tables. Rows are written as in the table files, but may leave out any column:
///
///     test::LoadShippedTables({test::Replace<tables::LevelDicTable>(R"([{"id": 1, "hp": 100}])"),
///                              test::Patch<tables::ConfigDicTable>(R"([{"id": 38, "content": "2"}])")});
///
/// Call one of the two loaders before anything reads a table, and again after `RestartRuntime`.
namespace test {

/// Turns the rows that a table would have had into the text of its file.
struct TableEdit {
    std::string file;
    std::function<std::string(engine::JsonNode rows)> apply;
};

/// The table holds these rows only; a column left out is 0, false or empty.
template <class TableClass>
[[nodiscard]] TableEdit Replace(std::string_view json) {
    std::vector<typename TableClass::Record> rows;
    tables::ReadValue<tables::Keys::Optional>(engine::JsonDocument(json).Root(), rows);
    return {tables::FileName<TableClass>(), [text = tables::ToJson(rows)](engine::JsonNode) { return text; }};
}

/// Each row changes the given columns of the row that has its key, or else is added at the end.
template <class TableClass>
[[nodiscard]] TableEdit Patch(std::string_view json) {
    return {tables::FileName<TableClass>(), [changes = engine::JsonDocument(json)](engine::JsonNode file) {
                auto rows = TableClass(file).DataList();
                for (const engine::JsonNode change : changes.Root().Items()) {
                    typename TableClass::Record added;
                    tables::ReadValue<tables::Keys::Optional>(change, added);
                    const auto known = std::ranges::find(rows, added.*TableClass::kKeyField, TableClass::kKeyField);
                    if (known == rows.end()) {
                        rows.push_back(added);
                    } else {
                        tables::ReadValue<tables::Keys::Optional>(change, *known);
                    }
                }
                return tables::ToJson(rows);
            }};
}

inline void LoadEditedTables(const tables::DicManager::Loader& source, const std::vector<TableEdit>& edits) {
    tables::DicManager::Load([&](const std::string& file) {
        engine::JsonDocument rows = source(file);
        for (const TableEdit& edit : edits) {
            if (edit.file == file) rows = engine::JsonDocument(edit.apply(rows.Root()));
        }
        return rows;
    });
}

/// Every table is empty but for these edits. It needs no package, and no rebalancing of the game can break the test.
inline void LoadTables(const std::vector<TableEdit>& edits = {}) {
    LoadEditedTables([](const std::string&) { return engine::JsonDocument("[]"); }, edits);
}

/// Mounts the game's own package and loads its tables, with these edits. The test's CMakeLists.txt must say PACKAGE.
inline void LoadShippedTables(const std::vector<TableEdit>& edits = {}) {
    engine::Instance<engine::AssetPackage>().Mount(engine::Application::DefaultPackageFolder());
    LoadEditedTables(&tables::DicManager::LoadByteBuf, edits);
}

}  // namespace test
