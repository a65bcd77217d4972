#include "data/files/SaveJson.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace data::SaveJson {

std::string FloatText(float value) {
    // JSON has no word for these, and one such number would make its whole document unreadable.
    constexpr float kLargest = std::numeric_limits<float>::max();
    value = std::isnan(value) ? 0 : std::clamp(value, -kLargest, kLargest);

    std::array<char, 64> digits{};  // The smallest float has 45 decimals.
    char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed).ptr;
    std::string text(digits.data(), end);
    if (text.find('.') == std::string::npos) text += ".0";
    return text;
}

std::vector<Reader::Node> Reader::Elements(Node list) {
    if (list.IsNull()) return {};
    std::vector<Node> elements = list.Items();
    std::erase_if(elements, [](Node element) { return element.IsNull(); });
    return elements;
}

}  // namespace data::SaveJson
