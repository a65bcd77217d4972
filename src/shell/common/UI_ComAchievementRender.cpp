/*
 * Fills one achievement row, with a date if it was earned and a standing text if not.
 */
#include "shell/common/UI_ComAchievementRender.h"

#include <charconv>

#include "data/TextUtl.h"
#include "tables/DicManager.h"
#include "tables/LanguageUtl.h"

namespace shell {

namespace {

constexpr auto kNotEarned = tables::LanID::ID_1000035;

/// The first of the comma-separated fields; 0 when that is no number.
int DayOf(std::string_view args) {
    // `from_chars` stops at the first character that is no digit, so "12,5" gives 12. On failure
    // it leaves the 0 in place.
    int day = 0;
    std::from_chars(args.data(), args.data() + args.size(), day);
    return day;
}

}  // namespace

void UI_ComAchievementRender::UpdateAchievement(const tables::AchievementDicVo& achievementDicVo,
                                                const std::optional<std::string>& argsData) {
    txt_Time->SetText(argsData ? data::TextUtl::GetTimeDesc(DayOf(*argsData)) : tables::LanguageUtl::GetL(kNotEarned));
    SetGrayed(!argsData);
    txt_Desc->SetText(achievementDicVo.RankDesc);
    // A reused row must not keep an old mark, so callers set it afterwards.
    ShowNew(false);
}

}  // namespace shell
