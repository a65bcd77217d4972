/*
 * Pays a level's rewards into the player's items and equipment and counts the payments. GrantUpTo
 * takes a total rather than a number to add, so several callers can ask for the same total without
 * paying it twice.
 */
#include "screens/fight/Spoils.h"

#include "data/files/DataFileManager.h"
#include "data/proxies/EquipDataProxy.h"
#include "data/proxies/ItemDataProxy.h"
#include "data/values/ItemVo.h"
#include "engine/core/Random.h"
#include "tables/EquipDicTable.h"
#include "tables/LevelDicTable.h"

namespace screens::fight {

int Spoils::LevelId() const {
    return level != nullptr ? level->Id : 0;
}

// With grants at 1, GrantUpTo(2) pays once more, while GrantUpTo(1) returns without paying or
// saving.
void Spoils::GrantUpTo(int times) {
    if (grants >= times || rewards.empty()) return;
    while (grants < times) {
        ++grants;
        GetSingleReward();
    }
    data::DataFileManager::Inst().SaveFile();
}

void Spoils::GetSingleReward() const {
    auto& random = engine::Instance<engine::Random>();
    for (const data::Reward& reward : rewards) {
        if (const auto* item = std::get_if<data::ItemPtr>(&reward)) {
            data::ItemDataProxy::Inst().AddItem((*item)->itemId, (*item)->num);
        } else if (const auto* equip = std::get_if<const tables::EquipDicVo*>(&reward)) {
            // Rolled for each piece at each payment, so a doubled reward can bring the same
            // equipment at two different levels. Without a level row it is 0.
            const int equipLevel = level != nullptr ? random.Range(level->MinEquipLvAdd, level->MaxEquipLvAdd + 1) : 0;
            data::EquipDataProxy::Inst().AddNewEquip((*equip)->Id, equipLevel);
        }
    }
}

}  // namespace screens::fight
