#pragma once

#include "screens/role/UI_FirstGeneralRenderBase.h"

namespace tables {
struct GeneralDicVo;
}

namespace screens {

/// The card of one choice for the first general.
class UI_FirstGeneralRender : public UI_FirstGeneralRenderBase {
public:
    const tables::GeneralDicVo* generalDicVo = nullptr;

    /// Shows the card unselected.
    void ShowGeneralInfo(const tables::GeneralDicVo& row);
    void ShowSelectImg(bool isShow);
};

}  // namespace screens
