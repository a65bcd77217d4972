/*
 * Prepares weighted drop lists from the tables and the player's technologies, then draws from
 * them. BeginLevel has to run first for equipment and buff boxes, while CalculateItemDropRate is
 * called separately for a wave's items. Each list of running totals lies parallel to its list of
 * entries, so an index drawn from the totals picks the entry. The draws for items and equipment
 * change nothing; the one for buffs counts against the level's limit.
 */
#include "battle/driver/DropTables.h"

#include <array>

#include "battle/numbers/Chance.h"
#include "battle/records/WeightedDraw.h"
#include "data/Saturate.h"
#include "data/TreeTechnologies.h"
#include "data/proxies/TechnologyDataProxy.h"
#include "data/values/ItemVo.h"
#include "tables/DicManager.h"

namespace battle {
namespace {

using data::TechnologyDataProxy;
using tables::TechnologyId;
namespace tree = data::TreeTechnologies;

constexpr auto kEquipChanceBonus = TechnologyId::ID_607001;  // Percent of the base chance.
constexpr auto kExtraBuffBoxes = TechnologyId::ID_607008;

constexpr int kTopQuality = 4;  // Better equipment never drops.
/// What lets the qualities 2 to 4 drop.
constexpr std::array kQualityUnlocks{TechnologyId::ID_608002, TechnologyId::ID_608003, TechnologyId::ID_608004};
/// The percent of its weight that each of the qualities 1 to 3 passes up to the next.
constexpr std::array kQualityShifts{TechnologyId::ID_607009, TechnologyId::ID_607010, TechnologyId::ID_607011};

int ValueOf(TechnologyId id) {
    return TechnologyDataProxy::Inst().GetUnlcokMaxTechnologyVoAddValue(id);
}

bool IsUnlocked(TechnologyId id) {
    return TechnologyDataProxy::Inst().GetUnlcokMaxTechnologyVo(id) != nullptr;
}

const tables::EquipDicVo* EquipRow(int id) {
    return tables::DicManager::Inst().EquipDicTable().GetEquipDicVoByEquipId(id);
}

bool MayDrop(const tables::EquipDicVo& equip) {
    const int type = static_cast<int>(equip.EquipType);
    // Types count from 1, hence the shift by one. A type outside the list needs no unlocking.
    if (type >= 1 && type <= std::ssize(tree::kEquipDrops) && !IsUnlocked(tree::kEquipDrops[type - 1])) return false;
    if (equip.Quality < 1 || equip.Quality > kTopQuality) return false;
    // Quality 1 needs no unlocking; quality 2 looks at the first entry of the list, quality 4 at
    // the third.
    return equip.Quality == 1 || IsUnlocked(kQualityUnlocks[equip.Quality - 2]);
}

/// The entries of one quality.
struct Tier {
    float weight = 0;
    float received = 0;  ///< Weight passed up from the quality below.
    float shift = 0;     ///< Percent passed on.

    /// An entry's weight once it has taken its share of what came and given up its share of what went.
    [[nodiscard]] float Reshaped(float own) const {
        // What came up is shared in proportion to weight. With a tier weight of 40, 10 received
        // and a shift of 50, an entry of 20 grows to 25 and keeps 12.5. The test for zero avoids a
        // division by zero.
        const float grown = weight != 0 ? received * own / weight + own : own;
        return grown * (100 - shift) / 100;
    }
};

}  // namespace

void DropTables::BeginLevel(const tables::LevelDicVo& level) {
    buffDropNum = 0;
    addDropNum = ValueOf(kExtraBuffBoxes);
    CalculateEquipDropRate(level);
    CalculateBuffDropRate();
}

void DropTables::CalculateEquipDropRate(const tables::LevelDicVo& level) {
    const float base = static_cast<float>(ValueOf(tree::kEquipDropChance)) * 0.01F;
    // The bonus is a percentage of the base, not added points: a base of 20 with a bonus of 10
    // gives 22.
    equipDropRate = base + base * static_cast<float>(ValueOf(kEquipChanceBonus)) * 0.01F;
    CalculateLevelDropData(level.DropConfig, equipDropRateList, equipDropConfigList, totalEquipWeight);
}

void DropTables::CalculateBuffDropRate() {
    // Times 0.001F, 3000 would come out a hair above 3 and so drop four times in a hundred.
    buffDropRate = static_cast<float>(ValueOf(tree::kBuffDropChance)) / 1000;
    unlockBuffTechnologyIds.clear();
    for (const TechnologyId id : tree::kFieldBuffs) {
        if (TechnologyDataProxy::Inst().GetUnlockTechnologyVo(id, 1) != nullptr) unlockBuffTechnologyIds.push_back(id);
    }
}

void DropTables::CalculateItemDropRate(const std::vector<tables::EcsDropBean>* stepDropConfig) {
    // Only the pointer is kept, so the wave's list must outlive its use in DrawItem.
    dropBeans = stepDropConfig;
    itemDropList.clear();
    totalItemWeight = dropBeans != nullptr ? SumWeights(*dropBeans, &tables::EcsDropBean::Weight, itemDropList) : 0;
}

void DropTables::CalculateLevelDropData(const std::vector<tables::EquipDrop>& equipDrops, std::vector<int>& rateList,
                                        std::vector<tables::EquipDrop>& configList, int& totalWeight) {
    std::array<Tier, kTopQuality> tiers;
    configList.clear();
    for (const tables::EquipDrop& drop : equipDrops) {
        const tables::EquipDicVo* equip = EquipRow(drop.Id);
        // Skipped entries add no weight, so the remaining ones share the whole draw among
        // themselves.
        if (equip == nullptr || !MayDrop(*equip)) continue;
        tiers[equip->Quality - 1].weight += static_cast<float>(drop.Weight);
        configList.push_back(drop);
    }

    // Goes upwards because each quality also passes on part of what it received. With weights 100
    // and 50 and shifts 20 and 10, quality 2 receives 20 and passes on 7. The top quality has no
    // shift and keeps all.
    for (std::size_t i = 0; i < kQualityShifts.size(); ++i) {
        tiers[i].shift = static_cast<float>(ValueOf(kQualityShifts[i]));
        tiers[i + 1].received = (tiers[i].weight + tiers[i].received) * tiers[i].shift / 100;
    }

    rateList.clear();
    totalWeight = 0;
    for (const tables::EquipDrop& drop : configList) {
        // The row exists and its quality lies between 1 and 4, since the first loop kept only such
        // entries.
        const float weight = tiers[EquipRow(drop.Id)->Quality - 1].Reshaped(static_cast<float>(drop.Weight));
        totalWeight = data::SaturatingAdd(totalWeight, data::Truncate(weight));
        rateList.push_back(totalWeight);
    }
}

data::ItemPtr DropTables::DrawItem() const {
    const auto drawn = DrawByWeight(itemDropList);
    if (!drawn) return nullptr;
    // The index fits because CalculateItemDropRate sets the beans and their totals together.
    const tables::EcsDropBean& bean = (*dropBeans)[*drawn];
    // An entry with the zero id is a blank: its weight stands for the chance of getting nothing.
    return bean.Id == tables::ItemID{} ? nullptr : std::make_shared<data::ItemVo>(bean.Id, bean.Num);
}

const tables::EquipDicVo* DropTables::DrawEquip() const {
    // Whether anything drops is rolled first, and the weights only decide what. A rate of 0 never
    // gets past this.
    if (engine::Instance<engine::Random>().Range(0.0F, 100.0F) >= equipDropRate) return nullptr;
    const auto drawn = DrawByWeight(equipDropRateList);
    return drawn ? EquipRow(equipDropConfigList[*drawn].Id) : nullptr;
}

std::optional<TechnologyId> DropTables::DrawBuff(const tables::LevelDicVo& level) {
    // With a MaxBuffNum of 3 and 2 extra boxes, the sixth is refused before any roll.
    if (unlockBuffTechnologyIds.empty() || buffDropNum >= level.MaxBuffNum + addDropNum) return std::nullopt;
    if (!Happens(buffDropRate)) return std::nullopt;
    // Counted only after a successful roll, so failed rolls do not use up the limit.
    ++buffDropNum;
    return AnyOf(unlockBuffTechnologyIds);
}

}  // namespace battle
