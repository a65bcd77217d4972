#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>
#include <vector>

#include "engine/core/Json.h"

namespace frame {

/// Reads JSON texts such as "1" and "true" as the integers and booleans they spell. It only reads.
struct TypeConverterStringToAny {
    using Value = std::variant<std::monostate, int, bool, std::vector<int>, std::vector<bool>>;

    /// The value as `objectType`; nothing when that is none of `Value`'s. An integer may have a sign and blanks around
    /// it; throws for a text that is no 32-bit decimal integer.
    [[nodiscard]] static Value ReadJson(engine::JsonNode reader, const std::type_info& objectType);
    [[noreturn]] static std::string WriteJson(const Value& value);
    [[noreturn]] static bool CanConvert(const std::type_info& objectType);

    /// True for "1", and for "true" in any case.
    [[nodiscard]] static bool ConvertInt2Bool(std::string_view data);
};

}  // namespace frame
