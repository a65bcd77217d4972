/*
 * Changes the mask's opacity by replacing only the alpha of its present colour.
 */
#pragma once

#include "shell/common/UI_BlackMaskBase.h"

namespace shell {

class UI_BlackMask : public UI_BlackMaskBase {
public:
    void ChangeAlpha(float alpha) {
        engine::Color color = img_mask->GetColor();
        color.a = alpha;
        img_mask->SetColor(color);
    }
};

}  // namespace shell
