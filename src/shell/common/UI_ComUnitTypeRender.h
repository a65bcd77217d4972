#pragma once

#include "shell/common/UI_ComUnitTypeRenderBase.h"
#include "tables/ids/UnitId.h"

namespace tables {
struct EcsUnitDicVo;
}

namespace shell {

/// The card of one kind of soldier.
class UI_ComUnitTypeRender : public UI_ComUnitTypeRenderBase {
public:
    const tables::EcsUnitDicVo* unitDicVo = nullptr;
    engine::Callback<tables::UnitId> selectCall;

    /// `call` replaces the earlier handler of a click.
    void UpdateInfo(tables::UnitId unitId, engine::Callback<tables::UnitId> call = {});
    void ShowSelectImg(bool isShow) { img_Select->SetVisible(isShow); }
    void UnitTypeSelect();
};

}  // namespace shell
