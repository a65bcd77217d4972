#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/values/Fwd.h"
#include "engine/core/Instance.h"
#include "tables/ids/LanID.h"

namespace data {

/// What the player's data needs to know of the battle, which keeps the formation while it runs.
class IFormation {
public:
    virtual ~IFormation() = default;
    /// Neither in a formation slot nor in an idle-battle team. Asked for every general at every save.
    [[nodiscard]] virtual bool IsGeneralFree(int generalId) = 0;
    /// True also for an index that is no slot.
    [[nodiscard]] virtual bool HasGeneralInFormationByIndex(int index) = 0;
    /// Puts the general into the slot, or empties it for null, and writes the saved formation.
    virtual void ChangeFormationGeneral(int index, const GeneralPtr& generalVo) = 0;
};

/// What the player's data needs of the shell.
class IToasts {
public:
    virtual ~IToasts() = default;
    /// Shows the screen text of `id`, its placeholders filled from `replaceArr`.
    virtual void ShowMsgById(tables::LanID id, const std::vector<std::string>& replaceArr) = 0;
};

/// Where the application plugs the later layers in. Without a formation every general is free and none is placed;
/// without toasts none is shown.
struct Neighbours {
    std::shared_ptr<IFormation> formation;
    std::shared_ptr<IToasts> toasts;

    [[nodiscard]] static Neighbours& Inst() { return engine::Instance<Neighbours>(); }
};

inline void ShowToast(tables::LanID id, const std::vector<std::string>& replaceArr = {}) {
    if (const auto& toasts = Neighbours::Inst().toasts) toasts->ShowMsgById(id, replaceArr);
}

}  // namespace data
