/*
 * Holds the strings for analytics as compile-time constants, with event names in one struct and
 * property keys in the other. Each value is its identifier with a leading #, and the views point
 * to literals, so they stay valid for the whole run and can be kept without copying. Renaming an
 * identifier does not change the string that is sent, so both have to be edited together.
 */
#pragma once

#include <string_view>

namespace frame {

/// The names of analytics events.
struct PlatformEventName {
    // Static constexpr members are implicitly inline, so many source files can include this header
    // without a separate definition.
    static constexpr std::string_view LevelComplete = "#LevelComplete";
    static constexpr std::string_view LevelFailed = "#LevelFailed";
    static constexpr std::string_view LevelAbandon = "#LevelAbandon";
    // Four of the six names that begin with Video stand together here; VideoFood and VideoOrder
    // come further down.
    static constexpr std::string_view VideoChangeTechnology = "#VideoChangeTechnology";
    static constexpr std::string_view VideoAutoPick = "#VideoAutoPick";
    static constexpr std::string_view VideoDoubleReward = "#VideoDoubleReward";
    static constexpr std::string_view VideoAddCoin = "#VideoAddCoin";
    static constexpr std::string_view OccupyCity = "#OccupyCity";
    // A separate string from OccupyCity, so an exact match on one does not find the other.
    static constexpr std::string_view OccupyCity2 = "#OccupyCity2";
    static constexpr std::string_view FightOpen = "#FightOpen";
    static constexpr std::string_view GameWin = "#GameWin";
    static constexpr std::string_view GameAgainHalf = "#GameAgainHalf";
    static constexpr std::string_view GameAgain = "#GameAgain";
    static constexpr std::string_view AutoRecruit = "#AutoRecruit";
    static constexpr std::string_view VideoFood = "#VideoFood";
    static constexpr std::string_view VideoOrder = "#VideoOrder";
    static constexpr std::string_view OrderComplete = "#OrderComplete";
    static constexpr std::string_view ResetNatural = "#ResetNatural";
    static constexpr std::string_view MiracleComplete = "#MiracleComplete";
};

/// The keys of their properties.
struct PlatformEventProperty {
    // Keys begin with a small letter and event names with a capital, so no string occurs in both
    // structs.
    static constexpr std::string_view levelId = "#levelId";
    // The l after max is small in the key too; maxLevelId would be a different key.
    static constexpr std::string_view maxlevelId = "#maxlevelId";
    static constexpr std::string_view isFirstComplete = "#isFirstComplete";
    static constexpr std::string_view completeLevelTime = "#completeLevelTime";
    static constexpr std::string_view totalLevelTime = "#totalLevelTime";
    static constexpr std::string_view curStep = "#curStep";
    static constexpr std::string_view count = "#count";
    static constexpr std::string_view cityNum1 = "#cityNum1";
    static constexpr std::string_view cityNum2 = "#cityNum2";
    static constexpr std::string_view cityNum3 = "#cityNum3";
    static constexpr std::string_view gameTime = "#gameTime";
    static constexpr std::string_view points = "#points";
    static constexpr std::string_view hasVideo = "#hasVideo";
    static constexpr std::string_view playNum = "#playNum";
    static constexpr std::string_view winNum = "#winNum";
    static constexpr std::string_view orderCompleteNum = "#orderCompleteNum";
    static constexpr std::string_view orderVideoNum = "#orderVideoNum";
    static constexpr std::string_view areaId = "#areaId";
    static constexpr std::string_view miracleId = "#miracleId";
};

}  // namespace frame
