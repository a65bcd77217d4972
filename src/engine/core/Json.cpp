#include "engine/core/Json.h"

#include <cmath>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <type_traits>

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

/// Builds the document as the library does, with two differences. It refuses nesting deep enough to overflow the
/// stack of whoever walks it. And it finds a repeated member through an index, once an object is large enough to need
/// one, where the library compares each new member with every earlier one: a file of many entries would take minutes.
/// As with the library, a repeated member keeps the place of its first appearance and the value of its last.
class DocumentBuilder {
public:
    explicit DocumentBuilder(Value& root) : root_(root) {}

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(Value::number_integer_t value) { return Put(value); }
    bool number_unsigned(Value::number_unsigned_t value) { return Put(value); }
    bool number_float(Value::number_float_t value, const std::string& /*text*/) { return Put(value); }
    bool string(std::string& value) { return Put(std::move(value)); }
    bool binary(Value::binary_t& value) { return Put(Value::binary(std::move(value))); }

    bool start_object(std::size_t /*size*/) { return Enter(Value::value_t::object); }
    bool start_array(std::size_t /*size*/) { return Enter(Value::value_t::array); }
    bool end_object() { return Leave(); }
    bool end_array() { return Leave(); }

    bool key(std::string& name) {
        Open& object = open_.back();
        auto& members = static_cast<Members&>(object.value->get_ref<Value::object_t&>());
        if (const auto found = object.Find(members, name); found != members.size()) {
            member_ = &members[found].second;
            return true;
        }
        if (!object.index.empty() || members.size() == kLargestUnindexed) {
            for (std::size_t at = object.index.size(); at < members.size(); ++at)
                object.index.emplace(members[at].first, at);
            object.index.emplace(name, members.size());
        }
        member_ = &members.emplace_back(std::move(name), nullptr).second;
        return true;
    }

    template <class Exception>
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const Exception& error) {
        throw error;
    }

private:
    /// The members of an object in their order, without the library's search for an equal name.
    using Members = std::vector<std::pair<const std::string, Value>>;
    static_assert(std::is_base_of_v<Members, Value::object_t>);

    /// Below this many members a search costs less than an index.
    static constexpr std::size_t kLargestUnindexed = 16;

    struct Open {
        Value* value;
        std::map<std::string, std::size_t, std::less<>> index;  ///< Every member's place, once there are many.

        /// The place of the member, or `members.size()`.
        std::size_t Find(const Members& members, std::string_view name) const {
            if (!index.empty()) {
                const auto found = index.find(name);
                return found != index.end() ? found->second : members.size();
            }
            for (std::size_t at = 0; at < members.size(); ++at) {
                if (members[at].first == name) return at;
            }
            return members.size();
        }
    };

    /// Where the next value goes: the root, the end of the open array, or the member just named.
    template <class T>
    Value* Place(T&& value) {
        if (open_.empty()) return &(root_ = Value(std::forward<T>(value)));
        Value& parent = *open_.back().value;
        if (parent.is_array()) return &parent.get_ref<Value::array_t&>().emplace_back(std::forward<T>(value));
        return &(*member_ = Value(std::forward<T>(value)));
    }

    template <class T>
    bool Put(T&& value) {
        Place(std::forward<T>(value));
        return true;
    }

    bool Enter(Value::value_t type) {
        if (open_.size() >= kDeepestNesting) return false;
        open_.push_back({Place(type), {}});
        return true;
    }

    bool Leave() {
        open_.pop_back();
        return true;
    }

    Value& root_;
    std::vector<Open> open_;
    Value* member_ = nullptr;
};

/// How many bytes a well-formed sequence that begins with `lead` has, and the range of its second byte; 0 for a byte
/// that begins none.
struct SequenceStart {
    int length;
    unsigned char low;
    unsigned char high;
};

constexpr SequenceStart StartOf(unsigned char lead) {
    if (lead < 0x80) return {1, 0, 0};
    if (lead < 0xC2) return {0, 0, 0};
    if (lead < 0xE0) return {2, 0x80, 0xBF};
    if (lead == 0xE0) return {3, 0xA0, 0xBF};
    if (lead == 0xED) return {3, 0x80, 0x9F};  // Beyond it lie the surrogates.
    if (lead < 0xF0) return {3, 0x80, 0xBF};
    if (lead == 0xF0) return {4, 0x90, 0xBF};
    if (lead < 0xF4) return {4, 0x80, 0xBF};
    if (lead == 0xF4) return {4, 0x80, 0x8F};  // Beyond it lies more than U+10FFFF.
    return {0, 0, 0};
}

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
        DocumentBuilder builder(*root);
        if (!Value::sax_parse(text, &builder, Value::input_format_t::json, true, true)) {
            throw Error("not valid JSON: nested more than {} deep", kDeepestNesting);
        }
    } catch (const Value::exception& error) {
        const std::string_view reason = error.what();
        throw Error("not valid JSON:{}", reason.substr(reason.find(']') + 1));
    }
    root_ = std::move(root);
}

std::optional<std::string> MendUtf8(std::string_view text) {
    constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    std::optional<std::string> mended;
    std::size_t copied = 0;  // Up to here the text is in `mended`, if there is one.
    for (std::size_t at = 0; at < text.size();) {
        const auto [length, low, high] = StartOf(static_cast<unsigned char>(text[at]));
        std::size_t end = at + 1;
        int whole = length == 0 ? 0 : 1;
        for (; whole > 0 && whole < length && end < text.size(); ++whole, ++end) {
            const auto next = static_cast<unsigned char>(text[end]);
            if (next < (whole == 1 ? low : 0x80) || next > (whole == 1 ? high : 0xBF)) break;
        }
        if (whole != length || length == 0) {
            // The longest start of a sequence that could still have been whole counts as one bad character.
            if (!mended) mended.emplace().reserve(text.size() + kReplacement.size());
            mended->append(text.substr(copied, at - copied)).append(kReplacement);
            copied = end;
        }
        at = end;
    }
    if (mended) mended->append(text.substr(copied));
    return mended;
}

std::string QuoteJson(std::string_view text) {
    return Compact(Value(text));
}

}  // namespace engine
