#pragma once

#include <string>
#include "data/values/Fwd.h"

namespace engine::ui {
class ProgressBar;
}

namespace screens {

/// Shows the way from the general's rank to the next; at the top rank it hides the bar.
void ShowRankProgress(engine::ui::ProgressBar& bar, const data::GeneralVo& general);
/// The name of his rank, or the words for having none.
[[nodiscard]] std::string RankName(const data::GeneralVo& general);

}  // namespace screens
