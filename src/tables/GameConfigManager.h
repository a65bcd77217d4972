#pragma once

#include <memory>

#include "engine/core/Callback.h"
#include "frame/MonoSingleton.h"
#include "frame/configs/GameConfig.h"
#include "frame/configs/LogConfig.h"

namespace tables {

/// Holds the two configuration assets and the speeds that the developer panel changes.
class GameConfigManager : public frame::MonoSingleton<GameConfigManager> {
public:
    /// Loads "GameConfig" and "LogConfig" and then calls back. An asset that is missing leaves its field null.
    void LoadConfig(engine::Callback<> onComplete = {});

    std::shared_ptr<const frame::GameConfig> gameConfig;
    std::shared_ptr<const frame::LogConfig> logConfig;
    engine::Callback<> loadCompleteCall;
    int studySpeed = 1;  ///< Days that a general's study advances in one game day.
    int buildSpeed = 1;
};

}  // namespace tables
