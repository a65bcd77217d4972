/*
 * Works out the earnings of an idle battle: the minutes select one of four sets of rates, and each
 * rate is multiplied by the minutes and the number of generals.
 */
#include "screens/fight/map/HookYield.h"

#include <array>

#include <memory>

#include "data/Saturate.h"
#include "data/values/ItemVo.h"
#include "tables/ChapterDicTable.h"

namespace screens::fight {

HookYield HookYield::Of(const tables::ChapterDicVo& chapter, int minutes, int generalNum) {
    const std::array itemRates{&chapter.HookItemRewards1, &chapter.HookItemRewards2, &chapter.HookItemRewards3,
                               &chapter.HookItemRewards4};
    const std::array equipRates{chapter.HookEquipRewardAdd1, chapter.HookEquipRewardAdd2, chapter.HookEquipRewardAdd3,
                                chapter.HookEquipRewardAdd4};
    // Steps down from the longest duration: 90 minutes passes 240 and 120 and stops at 60, index
    // 1. The test for 0 keeps 10 minutes at index 0.
    std::size_t duration = times.size() - 1;
    while (duration > 0 && times[duration] > minutes) --duration;

    // In single precision, like the rates: as a double, 0.7 x 60 falls just short of 42.
    const auto amount = [&](float rate) {
        // A rate of 0.1 for 120 minutes and 3 generals gives 36; without generals the amount is 0.
        return data::Truncate(rate * static_cast<float>(minutes) * static_cast<float>(generalNum));
    };

    HookYield yield;
    for (const tables::HookReward& reward : *itemRates[duration]) {
        yield.items.push_back(std::make_shared<data::ItemVo>(reward.Id, amount(reward.Ratio)));
    }
    yield.equipNum = amount(equipRates[duration]);
    return yield;
}

}  // namespace screens::fight
