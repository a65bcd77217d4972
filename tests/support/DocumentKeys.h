#pragma once

#include <array>

namespace test {

/// Where the store keeps the ten save documents.
inline constexpr std::array kDocumentKeys{"PlayerFile",      "GeneralFile", "GuideFile", "FightFile",
                                          "ItemFile",        "TimeFile",    "EquipFile", "TechnologyFile",
                                          "AchievementFile", "FightFile3"};

}  // namespace test
