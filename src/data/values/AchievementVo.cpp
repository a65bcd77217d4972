/*
 * Links an earned achievement to its table row and reads the day out of its arguments.
 */
#include "data/values/AchievementVo.h"

#include "data/Decimal.h"
#include "data/Rows.h"

namespace data {

void AchievementVo::LoadInit() {
    dicVo = Tables().AchievementDicTable().GetAchievementDicVoById(achievementId);
    // "12,3" is cut to "12"; without a comma, find gives npos and the whole text is parsed.
    if (args) time = ParseDecimal(std::string_view(*args).substr(0, args->find(','))).value_or(0);
}

bool AchievementVo::HasRow() const {
    return Tables().AchievementDicTable().GetAchievementDicVoById(achievementId) != nullptr;
}

}  // namespace data
