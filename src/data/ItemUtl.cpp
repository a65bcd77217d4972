/*
 * Builds item stacks from table beans and reward strings, and renders stacks as text. Costs all
 * end in the single-bean `ParseCondition`, which applies the growth by level; the list forms only
 * choose its arguments. Reward strings take their own path, with a separator from the game config.
 */
#include "data/ItemUtl.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/Decimal.h"
#include "data/Saturate.h"
#include "engine/core/Error.h"
#include "tables/GameConfigManager.h"

namespace data::ItemUtl {

using tables::ItemBean;

ItemList ParseIteamBeans(const std::vector<ItemBean>& itemBeans) {
    // At level 1 no growth step is added, so the counts stay as the table has them.
    return ParseCondition(itemBeans, {}, 1);
}

ItemPtr ParseCondition(const ItemBean& baseBean, const ItemBean* addBean, int level) {
    const int step = addBean != nullptr ? addBean->Num : 0;
    // A base of 100 with a step of 20 gives 140 at level 3.
    return std::make_shared<ItemVo>(baseBean.ItemId, GrowByLevel(baseBean.Num, step, level));
}

ItemList ParseCondition(const std::vector<ItemBean>& baseBean, const std::vector<ItemBean>& addBean, int level) {
    ItemList cost;
    cost.reserve(baseBean.size());
    for (const ItemBean& base : baseBean) {
        // A base item without a match keeps its count at every level; growth for an item that is
        // not in the base list is ignored.
        const auto growth = std::ranges::find(addBean, base.ItemId, &ItemBean::ItemId);
        cost.push_back(ParseCondition(base, growth != addBean.end() ? &*growth : nullptr, level));
    }
    return cost;
}

ItemPtr ParseReward(std::string_view rewardStr) {
    const auto& config = tables::GameConfigManager::Inst().gameConfig;
    // Falls back to the default separator while no config is loaded.
    const std::string separator = config ? config->separatorColon : frame::GameConfig{}.separatorColon;
    if (const std::size_t split = rewardStr.find(separator); split != std::string_view::npos) {
        const std::string_view rest = rewardStr.substr(split + separator.size());
        const std::optional<int> id = ParseDecimal(rewardStr.substr(0, split));
        // The count ends at a second separator, if there is one.
        const std::optional<int> count = ParseDecimal(rest.substr(0, rest.find(separator)));
        if (id && count) return std::make_shared<ItemVo>(static_cast<tables::ItemID>(*id), *count);
    }
    throw engine::Error("The reward \"{}\" is not an item id and a count.", rewardStr);
}

std::string GetItemsDesc(const ItemList& itemVos) {
    std::string text;
    for (const ItemPtr& item : itemVos) text += fmt::format(" {} x{}", item->Name(), item->num);
    return text;
}

}  // namespace data::ItemUtl
