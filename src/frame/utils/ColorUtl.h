#pragma once

#include "frame/utils/ReplaceUtl.h"

namespace frame::ColorUtl {

inline constexpr char RED[] = "#FF0000";
inline constexpr char GREEN[] = "#3cb528";

/// The text inside the UI's colour markup.
[[nodiscard]] inline std::string GetUbbColorTxt(std::string_view context, std::string_view color) {
    constexpr std::string_view colorTxt = "[color={0}]{1}[/color]";
    return ReplaceUtl::Replace(colorTxt, color, context);
}

}  // namespace frame::ColorUtl
