/*
 * Finds an enumeration value's name by searching the text of its declaration.
 */
#include "tables/Enum.h"

namespace tables {

std::string EnumeratorName(std::string_view enumerators, std::int32_t value) {
    std::string digits = std::to_string(value);
    // The added space and comma let the first and last entries match too: in "A = 1, B = 12",
    // value 1 finds only A.
    const std::string list = " " + std::string(enumerators) + ",";
    const std::size_t end = list.find(" = " + digits + ",");
    if (end == std::string::npos) return digits;
    const std::size_t begin = list.rfind(' ', end - 1) + 1;
    return list.substr(begin, end - begin);
}

}  // namespace tables
