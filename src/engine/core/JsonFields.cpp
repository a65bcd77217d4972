/*
 * Turns JSON nodes into plain values. The scalar overloads each take one typed read from the node,
 * while the vector overloads share `ReadVector`, which accepts a list or a single number. A
 * four-part vector can also come from a colour string by way of `ParseColor`. Wrong list lengths
 * and malformed colours throw `Error`, to which `AtPlace` adds the keys on the way out.
 */
#include "engine/core/JsonFields.h"

#include <charconv>

namespace engine {

namespace {
template <class Vector>
void ReadVector(JsonNode node, Vector& vector) {
    if (node.IsNumber()) {
        vector = Vector(node.AsFloat());
        return;
    }
    const std::vector<JsonNode> items = node.Items();
    // Checked before the first write, so a list of the wrong length leaves `vector` as it was.
    if (std::ssize(items) != Vector::length())
        throw Error("expected {} numbers, found {}", Vector::length(), items.size());
    for (int i = 0; i < Vector::length(); ++i) vector[i] = items[i].AsFloat();
}
}  // namespace

void ReadJson(JsonNode node, bool& value) {
    value = node.AsBool();
}

void ReadJson(JsonNode node, int& value) {
    value = node.AsInt();
}

void ReadJson(JsonNode node, std::int64_t& value) {
    value = node.AsInt64();
}

void ReadJson(JsonNode node, float& value) {
    value = node.AsFloat();
}

void ReadJson(JsonNode node, double& value) {
    value = node.AsDouble();
}

void ReadJson(JsonNode node, std::string& value) {
    value = node.AsString();
}

void ReadJson(JsonNode node, JsonNode& value) {
    value = node;
}

void ReadJson(JsonNode node, Vector2& value) {
    ReadVector(node, value);
}

void ReadJson(JsonNode node, Vector3& value) {
    ReadVector(node, value);
}

void ReadJson(JsonNode node, Vector4& value) {
    if (node.IsString()) {
        value = ParseColor(node.AsString());
    } else {
        ReadVector(node, value);
    }
}

Color ParseColor(std::string_view text) {
    const char* end = text.data() + text.size();
    std::uint32_t bits = 0;
    // The size test comes first, so `text[0]` is not read from an empty string. Parsing has to
    // reach `end`: "#12345g" stops at the g and is refused.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        throw Error("\"{}\" is not a colour such as #a8281f", text);
    }
    // Without an opacity the colour is opaque: 0xa8281f becomes 0xa8281fff.
    if (text.size() == 7) bits = bits << 8 | 0xff;
    return Color(bits >> 24, (bits >> 16) & 0xff, (bits >> 8) & 0xff, bits & 0xff) / 255.0F;
}

}  // namespace engine
