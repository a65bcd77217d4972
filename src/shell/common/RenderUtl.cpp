/*
 * Small helpers that turn plain values into controller pages, pictures and texts.
 */
#include "shell/common/RenderUtl.h"

#include <algorithm>

#include "data/TextUtl.h"
#include "frame/assets/ResUtl.h"

namespace shell {

void RenderUtl::ShowQuality(engine::ui::Controller& c_Quality, int quality) {
    // With 5 pages, quality 0 gives page 0, 3 gives page 2 and 9 gives page 4.
    c_Quality.SetPage(std::clamp(quality, 1, c_Quality.PageCount()) - 1);
}

void RenderUtl::ShowPicture(engine::ui::Object& loader, std::string_view resName) {
    loader.SetIcon(frame::ResUtl::GetCommonUrl(resName));
}

std::string RenderUtl::GetIntensityText(int intensity) {
    return intensity > 0 ? data::TextUtl::GetAdd(intensity) : std::string();
}

}  // namespace shell
