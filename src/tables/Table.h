#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Json.h"

namespace tables {

/// Every table as a `const TableClass*`, under its `kName`. It exists only while references are being resolved.
using TableMap = std::map<std::string_view, std::any>;
/// Gives the text to use for a text key and the text that the table holds.
using Translator = std::function<std::string(const std::string& key, const std::string& text)>;

/// The rows of one table file, in file order and by key.
///
/// The queries of the derived classes give the first row that matches, or null, or a new list in file order.
/// What is not defined here is instantiated once for every table, in Table.cpp.
template <class Row, auto KeyField = &Row::Id>
class Table {
public:
    using Record = Row;
    using Key = std::remove_cvref_t<decltype(std::declval<Row>().*KeyField)>;
    using Rows = std::vector<const Row*>;
    static constexpr auto kKeyField = KeyField;

    /// Reads an array of rows. Throws for a missing or mistyped field and for a repeated key, naming row and key.
    explicit Table(const engine::JsonNode& file);
    Table(Table&&) noexcept;
    ~Table();

    [[nodiscard]] const std::vector<Row>& DataList() const { return dataList_; }
    [[nodiscard]] const std::unordered_map<Key, const Row*>& DataMap() const { return dataMap_; }

    /// The row with that key, or null.
    [[nodiscard]] const Row* GetOrDefault(const Key& key) const;
    /// The row with that key; throws when there is none.
    [[nodiscard]] const Row& Get(const Key& key) const;
    [[nodiscard]] const Row& operator[](const Key& key) const { return Get(key); }

    /// Lets every row link itself to the rows that it refers to.
    void Resolve(const TableMap& tables);
    /// Lets every row translate the texts that it marks as translatable.
    void TranslateText(const Translator& translator);

protected:
    /// The first and the last row; they throw when the table is empty.
    [[nodiscard]] const Row& Front() const;
    [[nodiscard]] const Row& Back() const;

    [[nodiscard]] const Row* First(auto matches) const {
        for (const Row& row : dataList_) {
            if (matches(row)) return &row;
        }
        return nullptr;
    }

    [[nodiscard]] const Row* Last(auto matches) const {
        for (auto row = dataList_.rbegin(); row != dataList_.rend(); ++row) {
            if (matches(*row)) return &*row;
        }
        return nullptr;
    }

    [[nodiscard]] Rows All(auto matches) const {
        Rows rows;
        for (const Row& row : dataList_) {
            if (matches(row)) rows.push_back(&row);
        }
        return rows;
    }

private:
    std::vector<Row> dataList_;
    std::unordered_map<Key, const Row*> dataMap_;
};

}  // namespace tables
