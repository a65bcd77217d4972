#pragma once

#include "screens/fight/UI_EcsFightHistoryRenderBase.h"

namespace tables {
struct LevelDicVo;
}

namespace screens::fight {

/// One level of the history.
class UI_EcsFightHistoryRender : public UI_EcsFightHistoryRenderBase {
public:
    using FightCall = engine::Callback<const tables::LevelDicVo*>;

    /// `call` replaces the earlier one. Only a level that is won has a button for it.
    void ShowLevel(const tables::LevelDicVo& level, FightCall call);

private:
    enum State { kNotWon, kWon };  ///< The pages of `c_State`.

    void Fight() { fightCall_(level_); }

    const tables::LevelDicVo* level_ = nullptr;
    FightCall fightCall_;
};

}  // namespace screens::fight
