#pragma once

#include "shell/common/UI_ComUnitTypeBase.h"
#include "tables/ids/UnitType.h"

namespace shell {

/// The badge of a unit type.
class UI_ComUnitType : public UI_ComUnitTypeBase {
public:
    /// A type that has no badge leaves it as it is.
    void ShowUnitType(tables::UnitType unitType);
};

}  // namespace shell
