#pragma once

#include "data/values/Fwd.h"
#include "screens/general/UI_GeneralInfoRenderBase.h"

namespace screens {

/// The large portrait of the selected general.
class UI_GeneralInfoRender : public UI_GeneralInfoRenderBase {
public:
    /// Null empties it.
    void ShowGeneralInfo(const data::GeneralPtr& generalVo);
};

}  // namespace screens
