#pragma once

#include <string>
#include <string_view>

namespace engine::ui {

/// A malformed sequence becomes U+FFFD.
[[nodiscard]] std::u32string DecodeUtf8(std::string_view text);
[[nodiscard]] std::string EncodeUtf8(std::u32string_view characters);

}  // namespace engine::ui
