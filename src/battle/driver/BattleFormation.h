#pragma once

#include "data/Neighbours.h"

namespace battle {

/// Answers the player data's questions about the formation by asking the battle driver.
class BattleFormation final : public data::IFormation {
public:
    [[nodiscard]] bool IsGeneralFree(int generalId) override;
    [[nodiscard]] bool HasGeneralInFormationByIndex(int index) override;
    void ChangeFormationGeneral(int index, const data::GeneralPtr& generalVo) override;
};

}  // namespace battle
