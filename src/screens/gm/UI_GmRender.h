#pragma once

#include <variant>

#include "frame/notices/INotice.h"
#include "screens/gm/UI_GmRenderBase.h"
#include "tables/EquipDicTable.h"
#include "tables/GeneralDicTable.h"
#include "tables/ItemDicTable.h"

namespace screens {

/// A table row that the developer panel can grant.
using GmRow = std::variant<const tables::ItemDicVo*, const tables::EquipDicVo*, const tables::GeneralDicVo*>;

/// One line of the developer panel's list. Its button sends GM_ADD with the `GmRow`.
class UI_GmRender : public UI_GmRenderBase, public frame::INotice {
public:
    void UpdateRender(const GmRow& row);

private:
    void Add();

    GmRow gmData;
};

}  // namespace screens
