#pragma once

#include <string>
#include <string_view>

namespace engine::ui {

/// The character that starts at `at`, which moves past it. A malformed sequence becomes U+FFFD.
[[nodiscard]] char32_t DecodeNext(std::string_view text, std::size_t& at);
/// A malformed sequence becomes U+FFFD.
[[nodiscard]] std::u32string DecodeUtf8(std::string_view text);
[[nodiscard]] std::string EncodeUtf8(std::u32string_view characters);

}  // namespace engine::ui
