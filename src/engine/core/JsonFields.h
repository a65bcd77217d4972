#pragma once

#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"

/// Reads settings, scene objects and asset sources from JSON. A struct takes part by listing its fields; a key that is
/// missing keeps the field's default, and an error names the keys that lead to it.
///
///     static void Describe(auto& field) { field("moveSpeed", &CameraMove::moveSpeed); }
///
/// For a type with a form of its own, declare `void ReadJson(JsonNode, Type&)` in the type's namespace.
namespace engine {

void ReadJson(JsonNode node, bool& value);
void ReadJson(JsonNode node, int& value);
void ReadJson(JsonNode node, std::int64_t& value);
void ReadJson(JsonNode node, float& value);
void ReadJson(JsonNode node, double& value);
void ReadJson(JsonNode node, std::string& value);
void ReadJson(JsonNode node, JsonNode& value);
/// A list of numbers, or one number for all of them.
void ReadJson(JsonNode node, Vector2& value);
void ReadJson(JsonNode node, Vector3& value);
/// The same, or a colour as "#rrggbb" or "#rrggbbaa".
void ReadJson(JsonNode node, Vector4& value);

/// Reads "#rrggbb" or "#rrggbbaa"; throws for anything else.
[[nodiscard]] Color ParseColor(std::string_view text);

/// Runs `read`, putting `place` in front of the message of its error.
template <class F>
void AtPlace(std::string_view place, F&& read) {
    try {
        read();
    } catch (const FatalError&) {
        throw;
    } catch (const Error& error) {
        throw Error("{}: {}", place, error.what());
    }
}

template <class T>
void ReadJson(JsonNode node, std::optional<T>& value) {
    value.reset();
    if (!node.IsNull()) ReadJson(node, value.emplace());
}

template <class T>
void ReadJson(JsonNode node, std::vector<T>& values) {
    values.clear();
    for (const JsonNode item : node.Items()) {
        AtPlace(std::to_string(values.size()), [&] { ReadJson(item, values.emplace_back()); });
    }
}

template <class T, class Less>
void ReadJson(JsonNode node, std::map<std::string, T, Less>& values) {
    values.clear();
    for (const auto& member : node.Members()) {
        AtPlace(member.first, [&] { ReadJson(member.second, values[std::string(member.first)]); });
    }
}

template <class T>
struct FieldReader {
    JsonNode node;
    T& object;

    template <class Member>
    void operator()(std::string_view key, Member member) const {
        if (const JsonNode value = node[key]; value.Exists()) AtPlace(key, [&] { ReadJson(value, object.*member); });
    }
};

template <class T>
concept Described = requires(FieldReader<T>& reader) {
    T::Describe(reader);
};

template <Described T>
void ReadJson(JsonNode node, T& object) {
    FieldReader<T> reader{node, object};
    T::Describe(reader);
}

/// Parses the text of the file `name` into a new `T`.
template <class T>
[[nodiscard]] T ParseJson(std::string_view text, std::string_view name) {
    T value{};
    AtPlace(name, [&] { ReadJson(JsonDocument(text).Root(), value); });
    return value;
}

}  // namespace engine
