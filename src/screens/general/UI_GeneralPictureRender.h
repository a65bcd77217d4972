#pragma once

#include "screens/general/UI_GeneralPictureRenderBase.h"

namespace tables {
struct GeneralDicVo;
}

namespace screens {

/// An entry of the picture book: grey and nameless until the general is owned.
class UI_GeneralPictureRender : public UI_GeneralPictureRenderBase {
public:
    const tables::GeneralDicVo* generalDicVo = nullptr;

    void UpdateInfo(const tables::GeneralDicVo& row);
};

}  // namespace screens
