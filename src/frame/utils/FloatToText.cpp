/*
 * Writes a float by rounding its exact decimal digits by hand. The value is first spelled in
 * scientific form, then split into seven digits and an exponent; the eighth digit decides the
 * rounding, which may raise the exponent. Only then is the fixed or the exponent form chosen.
 */
#include "frame/utils/FloatToText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include <fmt/format.h>

namespace frame {
namespace {

constexpr int kDigits = 7;
/// Fixed form for the decimal exponents from -4 to 6.
constexpr int kLowestFixed = -4;

}  // namespace

std::string FloatToText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";

    // Every digit of the exact value, so that the rounding below sees the eighth digit unrounded; the smallest float
    // has 105 significant digits.
    std::array<char, 160> exact{};
    const char* end =
        std::to_chars(exact.data(), exact.data() + exact.size(), std::fabs(value), std::chars_format::scientific, 120)
            .ptr;
    const std::string_view text(exact.data(), end);
    std::string_view power = text.substr(text.find('e') + 1);
    // from_chars accepts a minus but no plus.
    if (power.starts_with('+')) power.remove_prefix(1);
    int exponent = 0;
    [[maybe_unused]] const auto read = std::from_chars(power.data(), power.data() + power.size(), exponent);

    std::string digits;  // The first seven, without the point.
    digits += text[0];
    digits.append(text.substr(2, kDigits - 1));
    // Index 1 is the point, so index 8 holds the eighth digit.
    if (text[kDigits + 1] >= '5') {
        std::size_t at = digits.size();
        while (at > 0 && digits[at - 1] == '9') digits[--at] = '0';
        // All seven were nines. The float nearest to 1e11 is 99999997952: its digits become
        // 1000000, the exponent goes from 10 to 11, and the text is "1E+11".
        if (at == 0) {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        } else {
            ++digits[at - 1];
        }
    }
    // The first digit is never zero, so at least one stays.
    digits.erase(digits.find_last_not_of('0') + 1);

    std::string shown = value < 0 ? "-" : "";
    const int count = static_cast<int>(digits.size());
    if (exponent < kLowestFixed || exponent >= kDigits) {
        shown += digits[0];
        if (count > 1) shown.append(".").append(digits, 1);
        return shown + fmt::format("E{}{:02}", exponent < 0 ? '-' : '+', std::abs(exponent));
    }
    // 0.05 has the digit 5 and exponent -2, so one zero follows the point.
    if (exponent < 0) return shown.append("0.").append(static_cast<std::size_t>(-exponent - 1), '0').append(digits);
    if (count <= exponent + 1) return shown.append(digits).append(static_cast<std::size_t>(exponent + 1 - count), '0');
    // 2523.6 has the digits 25236 and exponent 3, so four stand before the point.
    return shown.append(digits, 0, exponent + 1).append(".").append(digits, exponent + 1);
}

}  // namespace frame
