#pragma once

#include <memory>

namespace tables {
struct TechnologyLevelDicVo;
}

namespace battle {

/// A general's skill that the player releases by hand. Its times are real seconds, whatever the battle speed.
struct OperatSkillVo {
    float CD = 0;
    float curCd = 0;  ///< Until it is ready again; may end slightly below 0.
    const tables::TechnologyLevelDicVo* technologyLevelDicVo = nullptr;

    [[nodiscard]] bool CanRelease() const { return curCd <= 0; }
    void ResetCD() { curCd = CD; }
};

using OperatSkillPtr = std::shared_ptr<OperatSkillVo>;

}  // namespace battle
