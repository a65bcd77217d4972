#pragma once

#include <string>

#include "engine/ui/Controller.h"
#include "engine/ui/Object.h"

/// What the cards and cells of all screens have in common.
namespace shell::RenderUtl {

/// Qualities count from 1, pages from 0. A quality that has no page gets the nearest.
void ShowQuality(engine::ui::Controller& c_Quality, int quality);
/// Shows a picture of the package Common, as a table row names it.
void ShowPicture(engine::ui::Object& loader, std::string_view resName);
/// "+3"; empty for 0 or less.
[[nodiscard]] std::string GetIntensityText(int intensity);

}  // namespace shell::RenderUtl
