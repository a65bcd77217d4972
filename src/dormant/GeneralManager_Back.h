#pragma once

#include <optional>
#include <vector>

#include "data/values/Fwd.h"
#include "frame/Singleton.h"

namespace dormant {

/// The earlier form of recruiting: every general of a pool is equally likely, and a special one is met only once.
class GeneralManager_Back : public frame::Singleton<GeneralManager_Back> {
public:
    /// A new general, who has no key and joins no roster; null when the pool is empty.
    [[nodiscard]] data::GeneralPtr VisiterGeneral();
    /// Takes a special general out of the pool. Nothing else tells the pool of a change of the roster.
    void AddNewGeneral(const data::GeneralVo& generalVo);

private:
    void FormatGeneralPoolList();

    std::optional<std::vector<int>> generalIdList;  ///< Built by the first visit.
};

}  // namespace dormant
