#pragma once

#include "data/values/CardVo.h"
#include "screens/cards/UI_CardChooseRenderBase.h"

namespace screens {

/// One card on offer: what the next level of its technology does.
class UI_CardChooseRender : public UI_CardChooseRenderBase {
public:
    data::CardVo cardVo;

    void UpdateTechnology(const data::CardVo& card);

private:
    void ShowTechnologyInfo();
    void ShowGeneralInfo();
};

}  // namespace screens
