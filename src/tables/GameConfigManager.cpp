/*
 * Loads both configuration assets synchronously, then reports completion.
 */
#include "tables/GameConfigManager.h"

#include "frame/assets/ResManager.h"

namespace tables {

void GameConfigManager::LoadConfig(engine::Callback<> onComplete) {
    loadCompleteCall = std::move(onComplete);
    gameConfig = frame::ResManager::Inst().LoadConfigSync<frame::GameConfig>("GameConfig");
    logConfig = frame::ResManager::Inst().LoadConfigSync<frame::LogConfig>("LogConfig");
    // Runs last, so the callback finds both fields already assigned.
    loadCompleteCall();
}

}  // namespace tables
