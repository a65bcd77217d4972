/*
 * Picks the badge's page from the unit type.
 */
#include "shell/common/UI_ComUnitType.h"

namespace shell {

void UI_ComUnitType::ShowUnitType(tables::UnitType unitType) {
    using enum tables::UnitType;
    if (unitType >= TYPE_1 && unitType <= TYPE_4) {
        // TYPE_1 gives page 0, so the pages must follow the order of the types.
        c_UnitType->SetPage(static_cast<int>(unitType) - static_cast<int>(TYPE_1));
    } else if (unitType == TYPE_11) {
        c_UnitType->SetPage(c_UnitType->PageOf("all"));
    }
}

}  // namespace shell
