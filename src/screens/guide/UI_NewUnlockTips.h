#pragma once

#include <vector>

#include "frame/panels/Panel.h"
#include "screens/guide/UI_NewUnlockTipsBase.h"
#include "tables/ids/BuildId.h"
#include "tables/ids/UnitId.h"
#include "tables/ids/UnitType.h"

namespace tables {
struct BuildDicVo;
struct GeneralDicVo;
}  // namespace tables

namespace screens {

/// The first general reports what has become available. Show it, and then fill it with one of the four reports.
class UI_NewUnlockTips : public UI_NewUnlockTipsBase, public frame::Panel {
public:
    tables::BuildId specialUnlockBuildId{};  ///< Set while the report names the special building.

    void RegistListeners(bool isRegist) override;
    void Startup() override;
    void Reset() override;

    /// Names the buildings that are flagged for tips.
    void ShowBuildUnlock(const std::vector<const tables::BuildDicVo*>& buildings);
    /// Names the rare generals whom the player does not own.
    void ShowGeneralUnlock(const std::vector<const tables::GeneralDicVo*>& generals);
    void ShowCitySizeUnlock();
    void ShowUnitUnlock(tables::UnitType unitType, tables::UnitId unitId);

    /// Runs when this report is confirmed.
    void RegistCloseCall(engine::Callback<> call) { closeCall = std::move(call); }

private:
    void ShowTexts(std::string_view content, std::string_view tips);
    void UnlockComplete();

    engine::Callback<> closeCall;
};

}  // namespace screens
