#pragma once

#include <string>
#include <string_view>

#include "tables/Table.h"

namespace tables {

/// How the module manager places, shows and keeps one UI module.
struct ModuleDicVo {
    std::string Id;
    std::string ModuleName;
    int ShowType = 0;         ///< 2: the panel plays its own show and hide effect.
    int Layer = 0;            ///< 0 root, 1 scene, 2 window, 3 second window, 4 alert, 5 top.
    bool AutoClose = false;   ///< Opening the module while it is open closes it.
    int CloseGroup = 0;       ///< Opening hides the other modules of the same group; 0 for none.
    bool IsDispose = false;   ///< Once hidden, it waits to be disposed instead of staying cached.
    bool DisposeNow = false;  ///< Once hidden, it is disposed at the next check.
    bool HasModal = false;    ///< The modal mask lies under it; on the window layer only.
    int ModalAlpha = 0;       ///< The mask's opacity in percent.
    bool IsFixMax = false;    ///< Stretched to the full screen.
    int Align = 0;            ///< 0: centred in its layer; otherwise it keeps its position.

    static constexpr std::string_view kSchemaName = "ModuleDicVo";
    static void Describe(auto& field) {
        field("id", &ModuleDicVo::Id);
        field("moduleName", &ModuleDicVo::ModuleName);
        field("showType", &ModuleDicVo::ShowType);
        field("layer", &ModuleDicVo::Layer);
        field("autoClose", &ModuleDicVo::AutoClose);
        field("closeGroup", &ModuleDicVo::CloseGroup);
        field("isDispose", &ModuleDicVo::IsDispose);
        field("disposeNow", &ModuleDicVo::DisposeNow);
        field("hasModal", &ModuleDicVo::HasModal);
        field("modalAlpha", &ModuleDicVo::ModalAlpha);
        field("isFixMax", &ModuleDicVo::IsFixMax);
        field("align", &ModuleDicVo::Align);
    }
};

/// One row for each UI module.
class ModuleDicTable : public Table<ModuleDicVo> {
public:
    static constexpr std::string_view kName = "ModuleDicTable";
    using Table::Table;

    [[nodiscard]] const ModuleDicVo* GetModuleConfigByModuleName(std::string_view moduleName) const;
};

}  // namespace tables
