#pragma once

#include <memory>

#include "data/values/Fwd.h"
#include "engine/core/Math.h"
#include "tables/ids/TechnologyId.h"

namespace tables {
struct EquipDicVo;
}

namespace battle {

/// A box on the field, until it is picked up or the level ends.
struct EcsBoxVo {
    virtual ~EcsBoxVo() = default;

    int key = 0;
    engine::Vector3 position{0};  ///< Where its bearer fell.
};

struct EcsBoxItemVo : EcsBoxVo {
    data::ItemPtr rewardItemVo;
};

struct EcsBoxEquipVo : EcsBoxVo {
    const tables::EquipDicVo* rewardEquipDicVo = nullptr;
};

struct EcsBoxBuffVo : EcsBoxVo {
    tables::TechnologyId technologyId{};  ///< One of the four field buffs.
};

using BoxPtr = std::shared_ptr<EcsBoxVo>;

}  // namespace battle
