/*
 * Draws generals into the roster for tokens and announces those that prestige unlocks.
 * `RandomVisitGeneral` serves both the panel and the monthly automatic recruiting: it builds one
 * `OpenPool`, lets `RecruitOnce` draw from it, and pays at the end for the draws that counted.
 * `VisitGeneral` is the step that changes the roster or the bag. Separately, a change of prestige
 * is compared with `targetUnlockPrestige_`, which then moves on to the next threshold.
 */
#include "data/proxies/GeneralDataProxy.h"

#include <algorithm>

#include "data/Neighbours.h"
#include "data/Rows.h"
#include "data/Saturate.h"
#include "data/proxies/FightDataProxy.h"
#include "data/proxies/ItemDataProxy.h"
#include "data/proxies/KeyCounter.h"
#include "engine/core/Random.h"

namespace data {

namespace NoticeEvent = frame::NoticeEvent;
using tables::GeneralDicVo;
using tables::ItemID;
using tables::UnitType;

namespace {

constexpr auto kToken = ItemID::LINGPAI;
constexpr auto kShortOfTokensText = tables::LanID::ID_2040001;
// Kept out of the draw for the second general only; `OpenPool` does not look at the quality.
constexpr int kTopQuality = 4;

// Callers use the result as an index or as a point on the weight scale, so it must lie between 0
// and `count` - 1. Both rule out an empty list before they call.
int RandomBelow(int count) {
    return engine::Instance<engine::Random>().Range(0, count);
}

/// The generals that the player's progress has opened, by weight.
class OpenPool {
public:
    explicit OpenPool(int highestLevelId) {
        for (const GeneralDicVo& row : Tables().GeneralDicTable().DataList()) {
            if (row.OpenLevel > highestLevelId) continue;
            // Set before the weight is looked at: a pool whose open rows all weigh 0 is not empty,
            // although `Draw` gives null. Recruiting then goes on, since the second general does
            // not depend on the weights.
            isEmpty_ = false;
            const int sum = SaturatingAdd(totalWeight_, row.Weight);
            // Leaves out rows that do not raise the total: those of weight 0 or less, and any that
            // come after the sum has reached the integer limit.
            if (sum <= totalWeight_) continue;
            totalWeight_ = sum;
            entries_.push_back({&row, sum});
        }
    }

    [[nodiscard]] bool IsEmpty() const { return isEmpty_; }

    /// Null when the weights total 0.
    [[nodiscard]] const GeneralDicVo* Draw() const {
        if (entries_.empty()) return nullptr;
        // Finds the first running sum above the random number. Weights 5, 0 and 3 give the sums 5
        // and 8: the numbers 0 to 4 hit the first row, 5 to 7 the third.
        return std::ranges::upper_bound(entries_, RandomBelow(totalWeight_), {}, &Entry::weightSoFar)->row;
    }

    [[nodiscard]] bool CanGiveNewGeneral(const GeneralDataProxy& roster) const {
        // Looks only at rows that a draw can hit. An unowned general of weight 0 must not count
        // here, or `RecruitOnce` could repeat its draw forever.
        return std::ranges::any_of(entries_, [&](const Entry& entry) { return !roster.HasGeneral(entry.row->Id); });
    }

private:
    struct Entry {
        const GeneralDicVo* row;
        int weightSoFar;
    };

    std::vector<Entry> entries_;  ///< Only those that a draw can hit.
    int totalWeight_ = 0;
    bool isEmpty_ = true;
};

/// Any general of either type that is not of the top quality, open or not; null when there is none.
const GeneralDicVo* ChooseGeneralFromType(UnitType first, UnitType second) {
    std::vector<const GeneralDicVo*> rows;
    for (const GeneralDicVo& row : Tables().GeneralDicTable().DataList()) {
        if ((row.UnitType == first || row.UnitType == second) && row.Quality != kTopQuality) rows.push_back(&row);
    }
    // Every row has the same chance here; weights play no part.
    return rows.empty() ? nullptr : rows[RandomBelow(static_cast<int>(rows.size()))];
}

/// The second general complements the first: ranged troops for melee ones, and the other way round.
const GeneralDicVo* DrawSecondGeneral(const GeneralVo& first) {
    using enum UnitType;
    const UnitType type = first.generalDicVo->UnitType;
    const bool isMelee = type == TYPE_1 || type == TYPE_3;
    // The two types are never that of the first general, so this draw cannot be a duplicate.
    return isMelee ? ChooseGeneralFromType(TYPE_2, TYPE_4) : ChooseGeneralFromType(TYPE_1, TYPE_3);
}

/// One draw that counts, or nothing when nobody can be drawn. While formation slots lack generals and the pool still
/// has a new one, a duplicate gives its exchange item and is drawn again.
std::optional<Reward> RecruitOnce(GeneralDataProxy& roster, const OpenPool& pool) {
    const GeneralList& owned = roster.GeneralVos();
    const bool wantsNewGeneral = std::ssize(owned) < roster.GetMaxFightGeneralNums() && pool.CanGiveNewGeneral(roster);
    while (true) {
        // `owned` refers to the live roster, so within one batch this rule stops applying as soon
        // as the second general has joined.
        const GeneralDicVo* pick = owned.size() == 1 ? DrawSecondGeneral(*owned.front()) : nullptr;
        if (pick == nullptr) pick = pool.Draw();
        if (pick == nullptr) return std::nullopt;
        std::optional<Reward> result = roster.VisitGeneral(pick->Id);
        // A duplicate that is drawn again has already put its item into the bag, but it is missing
        // from the results and costs no token.
        if (!result || !wantsNewGeneral || std::holds_alternative<GeneralPtr>(*result)) return result;
    }
}

}  // namespace

std::optional<Reward> GeneralDataProxy::VisitGeneral(int generalId) {
    if (const GeneralPtr owned = GetGeneral(generalId)) {
        // A separate object that tells the caller what was gained; it is not the bag's stack.
        const auto exchangeItem = std::make_shared<ItemVo>(owned->generalDicVo->ExchangeItem);
        ItemDataProxy::Inst().AddItem(exchangeItem);
        return exchangeItem;
    }
    const auto general = std::make_shared<GeneralVo>(generalId);
    if (!general->HasRow()) {
        LogUnknown("general", generalId);
        return std::nullopt;
    }
    // Reached only by ids with a row, so an unknown id uses up no key.
    general->keyId = TakeKey(generalFile_->generalKeyId);
    general->LoadInit();
    general->unitId = GetRedGeneralUnitId(general->generalDicVo->UnitType);
    generalFile_->generalVos.push_back(general);
    return general;
}

std::optional<RewardList> GeneralDataProxy::RandomVisitGeneral(int num) {
    if (!ItemDataProxy::Inst().HasEnoughItem(kToken, num)) {
        ShowToast(kShortOfTokensText);
        return std::nullopt;
    }
    const OpenPool pool(FightDataProxy::Inst().GetMaxCompleteLevelId());
    if (pool.IsEmpty()) return std::nullopt;

    RewardList results;
    while (std::ssize(results) < num) {
        std::optional<Reward> result = RecruitOnce(*this, pool);
        if (!result && results.empty()) return std::nullopt;
        // Draws can run out midway. With one general owned and all weights 0, a call for 3 gets
        // the second general, then nothing, and pays 1 token.
        if (!result) break;
        results.push_back(*std::move(result));
    }
    ItemDataProxy::Inst().PayItem(kToken, static_cast<int>(results.size()));
    SendNotice(NoticeEvent::GENERAL_VISIT_NUM_CHANGE);
    return results;
}

void GeneralDataProxy::PanelVisitGeneral(int num) {
    if (const auto results = RandomVisitGeneral(num)) SendNotice(NoticeEvent::GENERAL_VISIT, *results, true);
}

void GeneralDataProxy::AddVisitNum(int num) {
    generalFile_->freeVisitNum = SaturatingAdd(generalFile_->freeVisitNum, num);
}

void GeneralDataProxy::MonthChange() {
    AddVisitNum(CanAddVisitNum());
    // Sent here because without automatic recruiting the method ends on the next line. Otherwise
    // `RandomVisitGeneral` sends it again after a successful batch.
    SendNotice(NoticeEvent::GENERAL_VISIT_NUM_CHANGE);
    if (!AutoRecruitGeneral()) return;
    if (const auto results = RandomVisitGeneral(FreeVisitNum()))
        SendNotice(NoticeEvent::GENERAL_VISIT, *results, false);
}

void GeneralDataProxy::ItemNumChange(ItemID itemId, int total) {
    if (itemId == ItemID::PRESTIGE && total > 0) CheckUnlockGeneral(total);
}

void GeneralDataProxy::CheckUnlockGeneral(int prestige) {
    if (targetUnlockPrestige_ == 0 || prestige < targetUnlockPrestige_) return;
    // Must come before `UpdateUnlockPrestige`, which overwrites the lower bound. With a target of
    // 100 and prestige going from 80 to 250, the query runs from 100 to 250, and the target then
    // becomes the lowest threshold above 250.
    const auto unlocked = Tables().GeneralDicTable().GetGeneralDicVosByPrestige(targetUnlockPrestige_, prestige);
    UpdateUnlockPrestige();
    // The target has already moved, so a listener that changes prestige does not announce the same
    // generals again.
    SendNotice(NoticeEvent::GENERAL_UNLOCK, unlocked);
}

void GeneralDataProxy::UpdateUnlockPrestige() {
    const int prestige = ItemDataProxy::Inst().GetItemNum(ItemID::PRESTIGE);
    std::optional<int> lowest;
    for (const GeneralDicVo& row : Tables().GeneralDicTable().DataList()) {
        if (row.UnlockProsperity > prestige && (!lowest || row.UnlockProsperity < *lowest))
            lowest = row.UnlockProsperity;
    }
    // 0 can stand for "none left" because the bag's count is never negative, so a threshold above
    // it is at least 1.
    targetUnlockPrestige_ = lowest.value_or(0);
}

}  // namespace data
