/*
 * Turns a JSON node into an integer, a boolean or a list of either, as the requested type says.
 * ReadJson picks the reader, and each reader works on the node's text, so a number and a string
 * that spell the same are read alike. Integers are strict and throw on bad text, while a boolean
 * takes whatever it does not know as false.
 */
#include "frame/utils/TypeConverterStringToAny.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/core/Error.h"

namespace frame {

namespace {

std::string TextOf(engine::JsonNode node) {
    return node.IsString() ? node.AsString() : node.Dump();
}

/// Decimal digits with an optional sign, between optional blanks.
int ReadInt(engine::JsonNode node) {
    const std::string text = TextOf(node);
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    std::string_view number(text);
    // A text of blanks finds npos, which min turns into the full length. That leaves an empty
    // view, which from_chars refuses below.
    number.remove_prefix(std::min(number.find_first_not_of(kBlanks), number.size()));
    // For "42 " the last non-blank is at 1, so 3 - 2 = 1 character goes. In an empty view npos + 1
    // wraps to 0 and nothing is removed.
    number.remove_suffix(number.size() - std::min(number.find_last_not_of(kBlanks) + 1, number.size()));
    // from_chars takes no plus. A digit must follow it, or "+-5" would pass as -5.
    if (number.starts_with('+') && number.size() > 1 && std::isdigit(static_cast<unsigned char>(number[1])) != 0) {
        number.remove_prefix(1);
    }
    int value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    // The error code catches "2147483648", which overflows; the end pointer catches "12abc", where
    // reading stops early.
    if (result.ec != std::errc() || result.ptr != number.data() + number.size()) {
        throw engine::Error("\"{}\" is not an integer", text);
    }
    return value;
}

bool ReadBool(engine::JsonNode node) {
    return TypeConverterStringToAny::ConvertInt2Bool(TextOf(node));
}

template <class T>
std::vector<T> ReadArray(engine::JsonNode node, T (*read)(engine::JsonNode)) {
    std::vector<T> values;
    // One item that cannot be read throws, and the whole list is lost with it.
    for (const engine::JsonNode item : node.Items()) values.push_back(read(item));
    return values;
}

}  // namespace

TypeConverterStringToAny::Value TypeConverterStringToAny::ReadJson(engine::JsonNode reader,
                                                                   const std::type_info& objectType) {
    if (objectType == typeid(int)) return ReadInt(reader);
    if (objectType == typeid(bool)) return ReadBool(reader);
    if (objectType == typeid(std::vector<int>)) return ReadArray(reader, ReadInt);
    if (objectType == typeid(std::vector<bool>)) return ReadArray(reader, ReadBool);
    return {};
}

std::string TypeConverterStringToAny::WriteJson(const Value& /*value*/) {
    throw engine::Error("not implemented");
}

bool TypeConverterStringToAny::CanConvert(const std::type_info& /*objectType*/) {
    throw engine::Error("not implemented");
}

bool TypeConverterStringToAny::ConvertInt2Bool(std::string_view data) {
    // The parameter is unsigned because tolower is undefined for negative values other than EOF.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return data == "1" || std::ranges::equal(data, std::string_view("true"), {}, lower);
}

}  // namespace frame
