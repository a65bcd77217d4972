/*
 * Shows a general's exploit as progress between two ranks, and names his rank or falls back to a
 * fixed text.
 */
#include "screens/general/RankDisplay.h"

#include "data/values/GeneralVo.h"
#include "engine/ui/ProgressBar.h"
#include "tables/GeneralOfficialDicTable.h"
#include "tables/LanguageUtl.h"

namespace screens {

void ShowRankProgress(engine::ui::ProgressBar& bar, const data::GeneralVo& general) {
    const auto* current = general.currentGeneralOfficialDicVo;
    const auto* next = general.nextGeneralOfficialDicVo;
    bar.SetVisible(next != nullptr);
    if (next == nullptr) return;
    const int base = current != nullptr ? current->Exploit : 0;
    // Both numbers count from the current rank's exploit: with ranks at 100 and 300, a general
    // with 150 shows 50 of 200.
    bar.SetMax(next->Exploit - base);
    bar.SetValue(general.exploit - base);
}

std::string RankName(const data::GeneralVo& general) {
    constexpr auto kNoRank = tables::LanID::ID_2040002;
    const auto* rank = general.currentGeneralOfficialDicVo;
    return rank != nullptr ? rank->Name : tables::LanguageUtl::GetL(kNoRank);
}

}  // namespace screens
