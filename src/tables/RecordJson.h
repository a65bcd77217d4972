#pragma once

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "tables/Fields.h"

/// The JSON form of records. It needs only engine/core, so that the baker can use it too.
namespace tables {

enum class Keys {
    Required,  ///< Table files: every column must be there, and other keys are ignored.
    Optional,  ///< Rows written by hand: a column left out keeps its value, and any other key is a misspelling.
};

template <Keys keys, class T>
void ReadValue(engine::JsonNode node, T& value);

namespace detail {

/// A fraction is cut off, toward zero.
inline std::int32_t ReadInt(engine::JsonNode node) {
    using Limits = std::numeric_limits<std::int32_t>;
    const double whole = std::trunc(node.AsDouble());
    if (whole < Limits::min() || whole > Limits::max()) {
        throw engine::Error("{} does not fit a 32-bit integer", node.Dump());
    }
    return static_cast<std::int32_t>(whole);
}

/// A whole number never passes through a double, which holds only 53 of its bits.
inline std::int64_t ReadInt64(engine::JsonNode node) {
    const double number = node.AsDouble();
    return std::trunc(number) == number ? node.AsInt64() : static_cast<std::int64_t>(number);
}

template <Keys keys, class T>
void ReadFields(engine::JsonNode node, T& record) {
    std::string_view current;
    try {
        ForEachField(record, [&](std::string_view key, auto& field) {
            const engine::JsonNode value = node[key];
            current = key;
            if (keys == Keys::Required || value.Exists()) ReadValue<keys>(value, field);
        });
    } catch (const engine::Error& error) {
        if (current.empty()) throw;
        throw engine::Error("\"{}\": {}", current, error.what());
    }
}

template <class T>
void RefuseUnknownKeys(engine::JsonNode node, const T& record) {
    for (const auto& member : node.Members()) {
        bool isKnown = false;
        ForEachField(record, [&](std::string_view key, const auto&) { isKnown = isKnown || key == member.first; });
        if (!isKnown) throw engine::Error("there is no column \"{}\"", member.first);
    }
}

template <Keys keys, class T>
void ReadList(engine::JsonNode node, std::vector<T>& list) {
    const std::vector<engine::JsonNode> elements = node.Items();
    list.clear();
    list.reserve(elements.size());
    try {
        for (const engine::JsonNode element : elements) ReadValue<keys>(element, list.emplace_back());
    } catch (const engine::Error& error) {
        throw engine::Error("entry {}: {}", list.size(), error.what());
    }
}

}  // namespace detail

/// Reads a value of any kind of column; an error names the keys and entries that lead to it. A type with a form of its
/// own declares `void Read(engine::JsonNode)`.
template <Keys keys, class T>
void ReadValue(engine::JsonNode node, T& value) {
    if constexpr (HasFields<T>) {
        if constexpr (keys == Keys::Optional) detail::RefuseUnknownKeys(node, value);
        detail::ReadFields<keys>(node, value);
    } else if constexpr (kIsList<T>) {
        detail::ReadList<keys>(node, value);
    } else if constexpr (kIsOptional<T>) {
        value.reset();
        if (!node.IsNull()) ReadValue<keys>(node, value.emplace());
    } else if constexpr (std::is_enum_v<T> || std::is_same_v<T, std::int32_t>) {
        value = static_cast<T>(detail::ReadInt(node));
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        value = detail::ReadInt64(node);
    } else if constexpr (std::is_same_v<T, float>) {
        value = node.AsFloat();
    } else if constexpr (std::is_same_v<T, bool>) {
        value = node.AsBool();
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = node.AsString();
    } else {
        value.Read(node);
    }
}

/// A record or bean from its object in a table file.
template <HasFields Record>
[[nodiscard]] Record Deserialize(engine::JsonNode node) {
    Record record;
    ReadValue<Keys::Required>(node, record);
    return record;
}

/// A value of any kind of column as compact JSON.
template <class T>
[[nodiscard]] std::string ToJson(const T& value) {
    std::string text;
    if constexpr (HasFields<T>) {
        ForEachField(value, [&](std::string_view key, const auto& field) {
            text.append(text.empty() ? "\"" : ",\"").append(key).append("\":").append(ToJson(field));
        });
        return "{" + text + "}";
    } else if constexpr (kIsList<T>) {
        for (const auto& element : value) text.append(text.empty() ? "" : ",").append(ToJson(element));
        return "[" + text + "]";
    } else if constexpr (kIsOptional<T>) {
        return value ? ToJson(*value) : "null";
    } else if constexpr (std::is_enum_v<T>) {
        return ToJson(static_cast<std::int32_t>(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        return engine::QuoteJson(value);
    } else {
        return fmt::format("{}", value);
    }
}

}  // namespace tables
