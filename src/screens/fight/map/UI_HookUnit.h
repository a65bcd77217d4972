#pragma once

#include "data/values/Fwd.h"
#include "screens/fight/UI_HookUnitBase.h"

namespace screens::fight {

/// One place of an idle team.
class UI_HookUnit : public UI_HookUnitBase {
public:
    int formationIndex = 0;
    data::GeneralPtr generalVo;

    /// Null empties the slot.
    void ShowGeneralVo(data::GeneralPtr general, int index);

private:
    enum State { kEmpty, kFilled };  ///< The pages of `c_State`.
};

}  // namespace screens::fight
