#pragma once

#include "data/values/IDataVo.h"

namespace data {

/// A battle, known by its level. It has no rows to link.
struct FightEcsVo final : IDataVo {
    int levelId = 0;

    void LoadInit() override {}
};

}  // namespace data
