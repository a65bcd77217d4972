#pragma once

#include "data/values/Fwd.h"
#include "frame/panels/Panel.h"
#include "shell/common/UI_ComPropBase.h"
#include "tables/ids/GeneralPropType.h"

namespace shell {

/// One of the three properties, as its base value and what is added. Without a record the value is empty.
class UI_ComProp : public UI_ComPropBase, public frame::Panel {
public:
    void ShowGeneralProp(const data::GeneralPtr& generalVo, tables::GeneralPropType generalPropType);
    void ShowEquipProp(const data::EquipPtr& equipVo, tables::GeneralPropType generalPropType);

private:
    void ShowProp(tables::GeneralPropType type, std::string_view value);
};

}  // namespace shell
