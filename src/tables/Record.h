#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "tables/Enum.h"
#include "tables/Fields.h"
#include "tables/Table.h"

namespace tables {

/// A number that tells the kinds of record apart: a hash of the schema name.
template <HasFields Record>
[[nodiscard]] constexpr std::int32_t GetTypeId() {
    std::uint32_t hash = 0;
    for (const char letter : Record::kSchemaName) hash = hash * 31 + static_cast<unsigned char>(letter);
    return static_cast<std::int32_t>(hash);
}

/// The name of the property that holds a column: "upgrade_to_item_id" gives "UpgradeToItemId".
[[nodiscard]] std::string PropertyName(std::string_view key);

/// A value of any kind of column, as `ToString` shows it.
template <class T>
[[nodiscard]] std::string FieldText(const T& value) {
    if constexpr (HasFields<T>) {
        std::string text = "{ ";
        ForEachField(value, [&](std::string_view key, const auto& field) {
            text += PropertyName(key) + ":" + FieldText(field) + ",";
        });
        return text + "}";
    } else if constexpr (kIsList<T>) {
        std::string text;
        for (const auto& element : value) text += (text.empty() ? "" : ",") + FieldText(element);
        return "[" + text + "]";
    } else if constexpr (kIsOptional<T>) {
        return value ? FieldText(*value) : "";
    } else if constexpr (TableEnum<T>) {
        return ToString(value);
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else {
        return fmt::format("{}", value);
    }
}

/// A record or bean for the eyes of a developer: "{ ItemId:COIN,Num:100,}".
[[nodiscard]] std::string ToString(const HasFields auto& record) {
    return FieldText(record);
}

/// Calls `visit` on a record and on every bean inside it.
template <class T>
void ForEachRecord(T& value, const auto& visit) {
    if constexpr (HasFields<T>) {
        visit(value);
        ForEachField(value, [&](std::string_view /*key*/, auto& field) { ForEachRecord(field, visit); });
    } else if constexpr (kIsList<T>) {
        for (auto& element : value) ForEachRecord(element, visit);
    }
}

/// Links a record and its beans to other rows. One that has references declares `void Resolve(const TableMap&)`.
void Resolve(HasFields auto& record, const TableMap& tables) {
    ForEachRecord(record, [&](auto& part) {
        if constexpr (requires { part.Resolve(tables); }) part.Resolve(tables);
    });
}

/// Translates a record and its beans. One that has translatable texts declares `void TranslateText(const Translator&)`;
/// so far none has, since screen texts go through the language table.
void TranslateText(HasFields auto& record, const Translator& translator) {
    ForEachRecord(record, [&](auto& part) {
        if constexpr (requires { part.TranslateText(translator); }) part.TranslateText(translator);
    });
}

}  // namespace tables
