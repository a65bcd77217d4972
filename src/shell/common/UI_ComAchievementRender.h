#pragma once

#include <optional>

#include "shell/common/UI_ComAchievementRenderBase.h"

namespace tables {
struct AchievementDicVo;
}

namespace shell {

/// An achievement and the date on which it was earned.
class UI_ComAchievementRender : public UI_ComAchievementRenderBase {
public:
    /// `argsData` is the `args` of the player's record; without it the row is greyed. It hides the "new" mark.
    void UpdateAchievement(const tables::AchievementDicVo& achievementDicVo,
                           const std::optional<std::string>& argsData);
    void ShowNew(bool isNew) { txt_New->SetVisible(isNew); }
};

}  // namespace shell
