/*
 * Converts between UTF-8 bytes and code points. DecodeUtf8 repeats DecodeNext, which advances the
 * shared position by at least one byte, so malformed text can't stall the loop.
 */
#include "engine/ui/Utf8.h"

#include <bit>

namespace engine::ui {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr unsigned kContinuationBits = 6;
constexpr unsigned kContinuationMask = 0x3F;

}  // namespace

// The position must lie inside the text. The lead byte's leading ones give the sequence length:
// for C3 A9 there are two, the payload 3 is shifted by 6 and joined with 29 hex, giving E9.
char32_t DecodeNext(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    const int ones = std::countl_one(lead);
    char32_t character = lead & 0x7FU >> static_cast<unsigned>(ones);
    int missing = ones - 1;
    // Stops before a byte that doesn't continue the sequence, so that byte is decoded as the next
    // character.
    for (; missing > 0 && at < text.size() && std::countl_one(static_cast<unsigned char>(text[at])) == 1; --missing) {
        character = character << kContinuationBits | (static_cast<unsigned char>(text[at++]) & kContinuationMask);
    }
    return ones == 1 || ones > 4 || missing > 0 ? kReplacement : character;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) characters += DecodeNext(text, at);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        unsigned following = 0;
        for (const char32_t limit : {0x80U, 0x800U, 0x10000U}) following += character >= limit ? 1 : 0;
        // The cast to char keeps the low byte: C0, E0 or F0 for one, two or three following bytes.
        // U+20AC thus becomes E2 82 AC.
        const unsigned lead = following == 0 ? 0 : 0xFF80U >> following;
        text += static_cast<char>(lead | character >> kContinuationBits * following);
        while (following-- > 0)
            text += static_cast<char>(0x80U | (character >> kContinuationBits * following & kContinuationMask));
    }
    return text;
}

}  // namespace engine::ui
