#pragma once

#include <string>
#include <string_view>

namespace frame {

/// The general settings in assets/configs/GameConfig.asset. Today the game reads only `separatorColon`.
struct GameConfig {
    static constexpr std::string_view kAssetType = "GameConfig";

    int desWidth = 720;
    int desHeight = 1280;
    std::string uiPath = "UIExport";
    std::string separatorSemicolon = ";";
    std::string separatorColon = ":";               ///< Between the item id and the count of a reward text.
    std::string defaultBuildSpace = "Build_Space";  ///< The template of an empty building site.
    float resTick = 0.1F;                           ///< Seconds.
    float fightTick = 0.1F;                         ///< Seconds.
    std::string createRoleReward = "8:100";
    std::string generalReward = "2:1000";

    // The building levels that unlock troops.
    int BUILD_20_STEP_2 = 6;   ///< Heavy infantry.
    int BUILD_20_STEP_3 = 11;  ///< Guard infantry.
    int BUILD_20_STEP_4 = 16;  ///< Qingzhou infantry.
    int BUILD_21_STEP_2 = 6;   ///< Longbowmen.
    int BUILD_21_STEP_3 = 11;  ///< Crossbowmen.
    int BUILD_21_STEP_4 = 16;  ///< Repeating crossbow.
    int BUILD_22_STEP_2 = 6;   ///< Heavy cavalry.
    int BUILD_22_STEP_3 = 11;  ///< Armoured cavalry.
    int BUILD_22_STEP_4 = 16;  ///< Elite tiger-and-leopard cavalry.
    int BUILD_23_STEP_2 = 6;   ///< Assault warship.
    int BUILD_23_STEP_3 = 11;  ///< Tower ship.
    int BUILD_24_STEP_2 = 6;   ///< Battering ram.
    int BUILD_24_STEP_3 = 11;  ///< Catapult.

    static void Describe(auto& field) {
        field("desWidth", &GameConfig::desWidth);
        field("desHeight", &GameConfig::desHeight);
        field("uiPath", &GameConfig::uiPath);
        field("separatorSemicolon", &GameConfig::separatorSemicolon);
        field("separatorColon", &GameConfig::separatorColon);
        field("defaultBuildSpace", &GameConfig::defaultBuildSpace);
        field("resTick", &GameConfig::resTick);
        field("fightTick", &GameConfig::fightTick);
        field("createRoleReward", &GameConfig::createRoleReward);
        field("generalReward", &GameConfig::generalReward);
        field("BUILD_20_STEP_2", &GameConfig::BUILD_20_STEP_2);
        field("BUILD_20_STEP_3", &GameConfig::BUILD_20_STEP_3);
        field("BUILD_20_STEP_4", &GameConfig::BUILD_20_STEP_4);
        field("BUILD_21_STEP_2", &GameConfig::BUILD_21_STEP_2);
        field("BUILD_21_STEP_3", &GameConfig::BUILD_21_STEP_3);
        field("BUILD_21_STEP_4", &GameConfig::BUILD_21_STEP_4);
        field("BUILD_22_STEP_2", &GameConfig::BUILD_22_STEP_2);
        field("BUILD_22_STEP_3", &GameConfig::BUILD_22_STEP_3);
        field("BUILD_22_STEP_4", &GameConfig::BUILD_22_STEP_4);
        field("BUILD_23_STEP_2", &GameConfig::BUILD_23_STEP_2);
        field("BUILD_23_STEP_3", &GameConfig::BUILD_23_STEP_3);
        field("BUILD_24_STEP_2", &GameConfig::BUILD_24_STEP_2);
        field("BUILD_24_STEP_3", &GameConfig::BUILD_24_STEP_3);
    }
};

}  // namespace frame
