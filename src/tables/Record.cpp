/*
 * Builds property names from column keys for the text that ToString shows.
 */
#include "tables/Record.h"

#include <cctype>

namespace tables {

std::string PropertyName(std::string_view key) {
    std::string name;
    bool startsWord = true;
    // Unsigned, because std::toupper is undefined for negative char values.
    for (const unsigned char letter : key) {
        if (letter != '_') name += static_cast<char>(startsWord ? std::toupper(letter) : letter);
        startsWord = letter == '_';
    }
    return name;
}

}  // namespace tables
