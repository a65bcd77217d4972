/*
 * Writes event properties as one JSON object, its members in key order because the map is sorted.
 */
#include "engine/services/AnalyticsKit.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Json.h"

namespace engine {

namespace {

// One overload for each alternative of `EventValue`, so a bool is not written as a number.
struct AsJson {
    std::string operator()(const std::string& text) const { return QuoteJson(text); }
    // JSON has no notation for infinity or NaN.
    std::string operator()(float number) const { return std::isfinite(number) ? fmt::to_string(number) : "null"; }
    std::string operator()(int number) const { return std::to_string(number); }
    std::string operator()(bool flag) const { return flag ? "true" : "false"; }
};

}  // namespace

std::string ToJsonText(const EventProperties& properties) {
    std::string members;
    for (const auto& [key, value] : properties) {
        // The comma precedes every member but the first, as in {"a":1,"b":true}; no properties
        // give {}.
        members += fmt::format("{}{}:{}", members.empty() ? "" : ",", QuoteJson(key), std::visit(AsJson(), value));
    }
    return '{' + members + '}';
}

}  // namespace engine
