#pragma once

#include "screens/technology/UI_EcsTechnologyRenderBase.h"
#include "tables/TechnologyUnlockDicTable.h"

namespace screens::technology {

/// A node of the tree, greyed while the conditions of its next level are unmet. "t_608001" shows technology 608001.
class UI_EcsTechnologyRender : public UI_EcsTechnologyRenderBase {
public:
    tables::TechnologyId technologyId{};
    /// The next level to study, or the last when all are studied.
    const tables::TechnologyUnlockDicVo* technologyUnlockDicVo = nullptr;
    bool canStudy = false;

    void UpdateTechnologyInfo();
    /// Marks it as locked, open, or open and within the player's means.
    void ShowReach();
    /// Renders again if that technology is its own or the one it waits for.
    void CheckUpdate(tables::TechnologyId unlocked);
};

}  // namespace screens::technology
