#include "engine/core/Json.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Error.h"

namespace engine {

namespace {

using Value = nlohmann::ordered_json;

constexpr int kDeepestNesting = 64;

const Value& ValueOf(const void* value) {
    static const Value kNull;
    return value != nullptr ? *static_cast<const Value*>(value) : kNull;
}

const Value& Expect(const void* value, bool isRightType, const char* expected) {
    if (!isRightType) throw Error("expected {}, found {}", expected, value ? ValueOf(value).type_name() : "nothing");
    return ValueOf(value);
}

std::string Compact(const Value& value) {
    return value.dump(-1, ' ', false, Value::error_handler_t::replace);
}

/// Builds the document as the library does, but refuses nesting deep enough to overflow the stack of whoever walks it.
class ShallowParser : public nlohmann::detail::json_sax_dom_parser<Value> {
public:
    using json_sax_dom_parser::json_sax_dom_parser;

    bool start_object(std::size_t size) { return Enter() && json_sax_dom_parser::start_object(size); }
    bool start_array(std::size_t size) { return Enter() && json_sax_dom_parser::start_array(size); }
    bool end_object() { return Leave() && json_sax_dom_parser::end_object(); }
    bool end_array() { return Leave() && json_sax_dom_parser::end_array(); }

private:
    bool Enter() { return ++depth_ <= kDeepestNesting; }
    bool Leave() { return --depth_ >= 0; }

    int depth_ = 0;
};

}  // namespace

bool JsonNode::IsNull() const {
    return ValueOf(value_).is_null();
}

bool JsonNode::IsBool() const {
    return ValueOf(value_).is_boolean();
}

bool JsonNode::IsNumber() const {
    return ValueOf(value_).is_number();
}

bool JsonNode::IsString() const {
    return ValueOf(value_).is_string();
}

bool JsonNode::IsArray() const {
    return ValueOf(value_).is_array();
}

bool JsonNode::IsObject() const {
    return ValueOf(value_).is_object();
}

bool JsonNode::AsBool() const {
    return Expect(value_, IsBool(), "true or false").get<bool>();
}

int JsonNode::AsInt() const {
    const std::int64_t number = AsInt64();
    if (!std::in_range<int>(number)) throw Error("{} does not fit a 32-bit integer", number);
    return static_cast<int>(number);
}

std::int64_t JsonNode::AsInt64() const {
    const Value& value = Expect(value_, IsNumber(), "a number");
    constexpr double kLargestExact = 1LL << std::numeric_limits<double>::digits;
    const double number = value.get<double>();
    const bool fits = value.is_number_float()
                          ? std::trunc(number) == number && std::abs(number) <= kLargestExact
                          : !value.is_number_unsigned() || std::in_range<std::int64_t>(value.get<std::uint64_t>());
    if (!fits) throw Error("{} does not fit an integer", Dump());
    return value.get<std::int64_t>();
}

float JsonNode::AsFloat() const {
    const auto number = static_cast<float>(AsDouble());
    if (!std::isfinite(number)) throw Error("{} does not fit a 32-bit float", Dump());
    return number;
}

double JsonNode::AsDouble() const {
    return Expect(value_, IsNumber(), "a number").get<double>();
}

const std::string& JsonNode::AsString() const {
    return Expect(value_, IsString(), "a text").get_ref<const std::string&>();
}

JsonNode JsonNode::operator[](std::string_view key) const {
    for (const auto& [name, member] : Expect(value_, IsObject(), "an object").get_ref<const Value::object_t&>()) {
        if (name == key) return JsonNode(&member);
    }
    return {};
}

std::vector<std::pair<std::string_view, JsonNode>> JsonNode::Members() const {
    std::vector<std::pair<std::string_view, JsonNode>> members;
    for (const auto& [name, member] : Expect(value_, IsObject(), "an object").get_ref<const Value::object_t&>()) {
        members.emplace_back(name, JsonNode(&member));
    }
    return members;
}

std::vector<JsonNode> JsonNode::Items() const {
    const Value& array = Expect(value_, IsArray(), "a list");
    std::vector<JsonNode> items;
    items.reserve(array.size());
    for (const Value& item : array) items.push_back(JsonNode(&item));
    return items;
}

std::string JsonNode::Dump() const {
    return Compact(ValueOf(value_));
}

JsonDocument::JsonDocument(std::string_view text) {
    auto root = std::make_shared<Value>();
    try {
        ShallowParser parser(*root);
        if (!Value::sax_parse(text, &parser, Value::input_format_t::json, true, true)) {
            throw Error("not valid JSON: nested more than {} deep", kDeepestNesting);
        }
    } catch (const Value::exception& error) {
        const std::string_view reason = error.what();
        throw Error("not valid JSON:{}", reason.substr(reason.find(']') + 1));
    }
    root_ = std::move(root);
}

std::string QuoteJson(std::string_view text) {
    return Compact(Value(text));
}

}  // namespace engine
