/*
 * Turns the chapters and levels of the campaign into table rows, by evaluating the balance curves
 * at each level's number. `AddCampaign` counts chapters and levels from 1, and levels go on
 * counting across chapters. For each level a `LevelBuilder` adds the level's row, its army waves,
 * the boss's wave and the prices of its cards; the chapter's row follows, since it needs the
 * number of its last level. Drops and featured generals depend on the level's number alone, so
 * every army wave of a level drops the same things.
 */
#include <algorithm>
#include <cmath>

#include "bake/tables/Rows.h"
#include "engine/core/JsonFields.h"

namespace bake {

namespace {

using namespace tables;

constexpr int kDropWeights = 10000;   ///< What the weights of a wave's drops add up to.
constexpr int kSpawnsPerSecond = 10;  ///< The battle lets no more in.
constexpr int kEquipmentLevelSpread = 2;

/// Runs from 1 at the first of `count` steps to `last` at the last.
double Ramp(int step, int count, double last) {
    // With 3 steps and a `last` of 2 this gives 1, 1.5 and 2. A single step gets 1, which also
    // avoids dividing by 0.
    return count > 1 ? std::lerp(1.0, last, static_cast<double>(step) / (count - 1)) : 1;
}

/// The part of `total` that falls to one of `count` steps, when the last gets `last` times as much as the first.
int ShareOf(double total, int step, int count, double last) {
    // The mean of an even ramp is the mean of its two ends, so the shares add up to `total` before
    // rounding. A total of 90 over 3 steps with a `last` of 2 has a mean of 1.5 and gives 20, 30
    // and 40.
    const double mean = (1 + Ramp(count - 1, count, last)) / 2;
    return AtLeastOne(total * Ramp(step, count, last) / (mean * count));
}

// Adds to the entry of the same item if there is one, so that a gift and a first-clear reward of
// one item become a single reward. A new entry is made only for a count above 0.
void AddItems(std::vector<ItemBean>& items, const ItemBean& more) {
    const auto found = std::ranges::find(items, more.ItemId, &ItemBean::ItemId);
    if (found != items.end()) {
        found->Num += more.Num;
    } else if (more.Num > 0) {
        items.push_back(more);
    }
}

/// Makes the rows of one level: its own, its waves and its experience thresholds.
class LevelBuilder {
public:
    // Keeps references to everything but the number, so the sources must outlive the builder.
    LevelBuilder(const Sources& sources, const ChapterSource& chapter, const LevelSource& level, int id)
        : sources_(sources), balance_(sources.balance.levels), chapter_(chapter), level_(level), id_(id) {}

    void AddTo(Rows& rows, int chapterId) const {
        rows.Add(LevelRow(chapterId));
        for (int wave = 0; wave < ArmyWaves(); ++wave) rows.AddNumbered(ArmyWave(wave));
        rows.AddNumbered(BossWave());

        const int cards = balance_.cards.Whole(id_);
        // What all army enemies of the level give together, cut down to the part that the cards
        // may cost. The boss adds nothing to it.
        const double experience = balance_.enemies.At(id_) * balance_.experience * balance_.lastCardAt;
        for (int card = 0; card < cards; ++card) {
            const int price = ShareOf(experience, card, cards, balance_.lastCardPrice);
            // Rounds up to a multiple of ten: 41 becomes 50 and 40 stays 40. Each card may thus
            // cost up to 9 more than its share, and all of them together slightly more than
            // planned.
            rows.AddNumbered(TechnologyExpDicVo{.LevelId = id_, .Level = card + 1, .Exp = (price + 9) / 10 * 10});
        }
    }

private:
    // The last wave is the boss's. If there is only one, no army comes, and the boss's health is
    // still defined because `Ramp` gives 1 for fewer than two steps.
    [[nodiscard]] int ArmyWaves() const { return balance_.waves.Whole(id_) - 1; }

    // The level's strength counts here alone; attack and the gate's health follow their curves
    // without it.
    [[nodiscard]] double HealthIn(int wave) const {
        return balance_.health.At(id_) * level_.strength * Ramp(wave, ArmyWaves(), balance_.lastWaveHealth.At(id_));
    }

    [[nodiscard]] LevelDicVo LevelRow(int chapterId) const {
        const int equipmentLevel = balance_.equipmentLevel.Whole(id_);
        LevelDicVo row{.Id = id_,
                       .Name = level_.name,
                       .LevelId = id_,
                       .ChapterId = chapterId,
                       .Hp = balance_.gate.Tidy(id_),
                       .MinEquipLvAdd = equipmentLevel,
                       .MaxEquipLvAdd = equipmentLevel + kEquipmentLevelSpread,
                       .MaxBuffNum = balance_.buffBoxes.Whole(id_),
                       .DropConfig = EquipmentDrops(),
                       .FirstStepTime = balance_.firstWaveSeconds,
                       .AttLanId = chapter_.challenge,
                       .DefendStepTime = balance_.reinforceSeconds,
                       .DefLanId = chapter_.answer,
                       .UnlockLanId = level_.tip};
        // Curves come before gifts, which fixes the order of the rewards. Equipment is not merged:
        // a piece listed twice makes two entries.
        for (const LootCurve& loot : balance_.loot) AddItems(row.Rewards, {loot.item, loot.firstClear.Tidy(id_)});
        for (const ItemBean& gift : level_.gifts) AddItems(row.Rewards, gift);
        for (const int piece : level_.equipment) row.EquipRewards.push_back({piece, 1});
        return row;
    }

    [[nodiscard]] std::vector<EquipDrop> EquipmentDrops() const {
        std::vector<EquipDrop> drops;
        for (const EquipmentSource& piece : sources_.equipment) {
            // Looked up before the level is compared, so every grade that occurs among the pieces
            // needs a weight, even one that does not drop yet.
            const EquipmentWeight& grade = Nth(balance_.equipmentWeights, GradeOf(piece), "quality");
            // In hundreds, because the tree moves percentages of a weight and drops the fraction.
            if (id_ >= grade.from) drops.push_back({piece.id, grade.weight.Whole(id_) * 100});
        }
        return drops;
    }

    [[nodiscard]] LevelStepDicVo ArmyWave(int wave) const {
        const int count = ShareOf(balance_.enemies.At(id_), wave, ArmyWaves(), balance_.lastWaveCount.At(id_));
        // Rounded up, so that `batches` batches are enough for the whole wave: 50 enemies in 3
        // batches come 17 at a time.
        const int batch = (count + balance_.batches - 1) / balance_.batches;
        const double seconds = balance_.waveSeconds.Whole(id_);
        // The whole seconds a batch needs to come in after its first enemy. For 17 enemies that is
        // 16 / 10, cut to 1.
        const int batchSeconds = (batch - 1) / kSpawnsPerSecond;
        LevelStepDicVo row{.LevelId = id_,
                           .Step = wave + 1,
                           .NextTime = Rounded(seconds),
                           .AllNum = count,
                           .OnceNum = batch,
                           .DurTime = AtLeastOne(seconds / balance_.batches - batchSeconds),
                           .HpAdd = AtLeastOne(HealthIn(wave)),
                           .AttAdd = AtLeastOne(balance_.attack.At(id_)),
                           .DropConfig = ItemDrops(),
                           .Exp = balance_.experience};
        // Troops count from 1, as `Nth` expects. A weight of 0 leaves the troop out before the
        // army is consulted, so a mix may have zeros beyond the chapter's last troop.
        for (int troop = 1; troop <= std::ssize(level_.mix); ++troop) {
            const int weight = level_.mix[troop - 1];
            if (weight > 0) row.SpawnConfig.push_back({Nth(chapter_.army, troop, "troop"), weight});
        }
        return row;
    }

    /// The boss carries nothing: with its death the level is over, and boxes drop no more.
    [[nodiscard]] LevelStepDicVo BossWave() const {
        return {.LevelId = id_,
                .Step = ArmyWaves() + 1,
                .NextTime = 1,
                .SpawnConfig = {{level_.boss, 1}},
                .AllNum = 1,
                .OnceNum = 1,
                .DurTime = 1,
                .HpAdd = AtLeastOne(HealthIn(ArmyWaves() - 1) * balance_.bossHealth.At(id_)),
                .AttAdd = AtLeastOne(balance_.attack.At(id_))};
    }

    [[nodiscard]] std::vector<EcsDropBean> ItemDrops() const {
        std::vector<EcsDropBean> drops;
        // What is left of the weights once the boxes have theirs; it becomes the chance that an
        // enemy drops nothing.
        int nothing = kDropWeights;
        const auto add = [&](ItemID item, double boxes, double each) {
            // With 200 enemies, 4 boxes get a weight of 10000 * 4 / 200 = 200, so that a level's
            // worth of enemies drops 4 on average.
            drops.push_back({item, AtLeastOne(kDropWeights * boxes / balance_.enemies.At(id_)), AtLeastOne(each)});
            nothing -= drops.back().Weight;
        };
        for (const LootCurve& loot : balance_.loot) {
            const double boxes = loot.boxes.At(id_);
            // Also keeps the division from meeting 0 boxes.
            if (id_ >= loot.from && boxes > 0) add(loot.item, boxes, loot.total.At(id_) / boxes);
        }
        const FragmentLoot& fragments = balance_.fragments;
        for (const GeneralSource* general : FeaturedGenerals()) {
            // Divides by the planned number of generals, not by how many are featured, so while
            // fewer have joined, fewer boxes drop.
            add(FragmentOf(*general), fragments.boxes.At(id_) / fragments.generals, fragments.each.At(id_));
        }
        // Checked before the last entry is made, which would otherwise carry a negative weight.
        if (nothing < 0) throw engine::Error("it has more boxes than enemies");
        drops.push_back({ItemID::None, nothing, 0});
        return drops;
    }

    /// The generals whose fragments drop here. They take turns, and one who has just joined the recruit pool goes
    /// first.
    [[nodiscard]] std::vector<const GeneralSource*> FeaturedGenerals() const {
        const FragmentLoot& fragments = balance_.fragments;
        std::vector<const GeneralSource*> queue;
        std::vector<const GeneralSource*> featured;
        // Replays all turns from the first level with fragments up to this one, so the result does
        // not depend on which levels were built before. Below that first level nothing runs and
        // nobody is featured.
        for (int level = fragments.from; level <= id_; ++level) {
            auto front = queue.begin();
            for (const GeneralSource& general : sources_.generals) {
                // A general joins once, at the level after `opensAt` or at the start if that is
                // later. Moving `front` past each newcomer keeps those who join together in the
                // order of the sources.
                if (std::max(general.opensAt + 1, fragments.from) == level) front = queue.insert(front, &general) + 1;
            }
            const auto rest = queue.begin() + std::min<std::ptrdiff_t>(fragments.generals, std::ssize(queue));
            featured.assign(queue.begin(), rest);
            // Those who had their turn go to the back. With 2 at a time, A B C features A and B,
            // then C and A, then B and C.
            std::rotate(queue.begin(), rest, queue.end());
        }
        return featured;
    }

    const Sources& sources_;
    const LevelBalance& balance_;
    const ChapterSource& chapter_;
    const LevelSource& level_;
    int id_;
};

std::vector<HookReward> IdleYields(const Balance& balance, int option, int levelId) {
    const float share = Nth(balance.idle.share, option, "idle option");
    std::vector<HookReward> yields;
    for (const LootCurve& loot : balance.levels.loot) {
        if (std::ranges::count(balance.idle.items, loot.item) > 0) {
            // Takes the level's whole loot of the item, scaled by the option's share and divided
            // by 60.
            yields.push_back({loot.item, Rounded(loot.total.At(levelId) * share / 60, 4)});
        }
    }
    return yields;
}

ChapterDicVo ChapterRow(const Balance& balance, const ChapterSource& chapter, int id, int lastLevelId) {
    // The four idle options differ in their items only; pieces of equipment come equally fast in
    // all of them.
    const float pieces = Rounded(balance.idle.piecesPerHour / 60, 4);
    return {.Id = id,
            .Name = chapter.name,
            .LevelId = lastLevelId,
            .ChapterId = id,
            .GeneralLevel = Nth(balance.idle.generalLevel, id, "idle level for chapter"),
            .HookLevelId = lastLevelId,
            .HookItemRewards1 = IdleYields(balance, 1, lastLevelId),
            .HookItemRewards2 = IdleYields(balance, 2, lastLevelId),
            .HookItemRewards3 = IdleYields(balance, 3, lastLevelId),
            .HookItemRewards4 = IdleYields(balance, 4, lastLevelId),
            .HookEquipRewardAdd1 = pieces,
            .HookEquipRewardAdd2 = pieces,
            .HookEquipRewardAdd3 = pieces,
            .HookEquipRewardAdd4 = pieces};
}

}  // namespace

void AddCampaign(const Sources& sources, Rows& rows) {
    int chapterId = 0;
    int levelId = 0;
    for (const ChapterSource& chapter : sources.campaign) {
        ++chapterId;
        for (const LevelSource& level : chapter.levels) {
            const LevelBuilder builder(sources, chapter, level, ++levelId);
            // The level's name goes along because an error from the builder, such as the one about
            // too many boxes, says only "it".
            engine::AtPlace(level.name, [&] { builder.AddTo(rows, chapterId); });
        }
        // `levelId` is now the chapter's last level, so this must come after the loop. A chapter
        // without levels would get the last level of the one before.
        rows.Add(ChapterRow(sources.balance, chapter, chapterId, levelId));
    }
}

}  // namespace bake
