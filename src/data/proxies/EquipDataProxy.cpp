/*
 * Creates, filters, sells and upgrades the equipment and siege weapons of the live document. Init
 * has to come first because it swaps that document in; Run then reads the technology that widens
 * the bag, and a notice keeps it current. Costs and sale prices go through ItemDataProxy, and an
 * upgrade touches the stored record only once the payment has succeeded. A sale uses TakeOff and
 * UpdateCacheData, so that piece, slot and the wearer's bonuses change together.
 */
#include "data/proxies/EquipDataProxy.h"

#include <algorithm>

#include "data/ItemUtl.h"
#include "data/Lists.h"
#include "data/Rows.h"
#include "data/Saturate.h"
#include "data/TreeTechnologies.h"
#include "data/proxies/DataProxyExtension.h"
#include "data/proxies/GeneralDataProxy.h"
#include "data/proxies/ItemDataProxy.h"
#include "data/proxies/KeyCounter.h"
#include "data/proxies/TechnologyDataProxy.h"
#include "engine/core/Random.h"
#include "tables/ConfigUtl.h"
#include "tables/LanguageUtl.h"

namespace data {

namespace NoticeEvent = frame::NoticeEvent;
using tables::EquipType;

namespace {

constexpr auto kBaseBagSize = tables::ConfigId::ID_38;
constexpr auto kSoldForLackOfRoomText = tables::LanID::ID_2050011;
constexpr auto kAnyUnitType = tables::UnitType::TYPE_11;

/// The `LvAddType`s of a property's range.
constexpr int kGrowsBySum = 1;
constexpr int kGrowsByPercent = 2;

// How many properties a new piece gets. Until the technology for its slot is unlocked the row's
// PropNum is capped at 1: a row of 3 gives one roll, a row of 0 still gives none. Types outside
// WEAPON to SHOE go by the first entry of kFullRolls.
int RollCount(const tables::EquipDicVo& row) {
    if (row.PropRandoms.empty()) return 0;
    const bool hasSlot = row.EquipType >= EquipType::WEAPON && row.EquipType <= EquipType::SHOE;
    const auto fullRolls = TreeTechnologies::kFullRolls[hasSlot ? static_cast<int>(row.EquipType) - 1 : 0];
    return TechnologyDataProxy::Inst().GetUnlockTechnologyVo(fullRolls, 1) ? row.PropNum : std::min(row.PropNum, 1);
}

// Picks one range and shifts both its bounds by level before rolling between them. With LvAddValue
// 2 at level 6 the growth is 10: a bound of 50 becomes 60 by sum and 55 by percent. Level 1 adds
// nothing. `ranges` must not be empty, which RollCount ensures by giving 0 rolls.
EquipPropPtr RollProperty(const std::vector<tables::EquipPropRandom>& ranges, int level) {
    auto& random = engine::Instance<engine::Random>();
    const tables::EquipPropRandom& range = ranges[random.Range(0, static_cast<int>(ranges.size()))];
    const float growth = range.LvAddValue * (static_cast<float>(level) - 1);
    const auto grown = [&](float bound) {
        if (range.LvAddType == kGrowsByPercent) return bound * (growth * 0.01F + 1);
        return range.LvAddType == kGrowsBySum ? bound + growth : bound;
    };
    return std::make_shared<EquipPropVo>(EquipPropVo{range.PropType, random.Range(grown(range.Min), grown(range.Max))});
}

}  // namespace

void EquipDataProxy::Init() {
    equipFile_ = DataProxyExtension::GetFileData<EquipFile>();
    for (const BigWeaponPtr& weapon : equipFile_->bigWeaponVoList) {
        LiftToZero(weapon->level);
        weapon->LoadInit();
    }
    for (const EquipPtr& piece : GetEquips()) {
        LiftToZero(piece->level, piece->intensity);
        for (const EquipPropPtr& prop : piece->equipPropVos) LiftToZero(prop->addValue);
        piece->LoadInit();
        piece->UpdatePropAddValue();
    }
    RaiseAboveKeys(equipFile_->equipKey, equipFile_->equipVoList);
}

void EquipDataProxy::Run() {
    equipMaxNum_ = tables::ConfigUtl::GetConfig<int>(kBaseBagSize);
    // The notice tells only of later unlocks, so the level already reached is read here once.
    TechnologyChange(TreeTechnologies::kLargerBag);
    RegistNotice(true, NoticeEvent::TECHNOLOGY_UNLOCK, this, &EquipDataProxy::TechnologyChange);
}

void EquipDataProxy::TechnologyChange(tables::TechnologyId technologyId) {
    if (technologyId != TreeTechnologies::kLargerBag) return;
    technologyVo_608009_ = TechnologyDataProxy::Inst().GetUnlcokMaxTechnologyLevelDicVo(technologyId);
}

int EquipDataProxy::EquipMaxNum() const {
    return SaturatingAdd(equipMaxNum_, technologyVo_608009_ != nullptr ? technologyVo_608009_->AddValue : 0);
}

EquipList EquipDataProxy::GetUnusedEquips() const {
    return Filter(GetEquips(), [](const EquipVo& piece) { return !piece.IsUsed(); });
}

EquipList EquipDataProxy::GetUnusedEquipsByEquipType(EquipType equipType, tables::UnitType unitType) const {
    return Filter(GetEquips(), [&](const EquipVo& piece) {
        const tables::EquipDicVo& row = *piece.dicVo;
        return !piece.IsUsed() && row.EquipType == equipType &&
               (row.UnitType == unitType || row.UnitType == kAnyUnitType);
    });
}

EquipPtr EquipDataProxy::GetEquipByKeyId(int keyId) const {
    return FindBy(GetEquips(), &EquipVo::keyId, keyId);
}

std::vector<int> EquipDataProxy::GetShelvedKeys() const {
    std::vector<int> keys;
    // These pieces are absent from GetEquips, so GetEquipByKeyId can't find them, yet a general's
    // slot may still name one.
    for (const auto& shelved : equipFile_->equipVoList.shelved) keys.push_back(shelved.record->keyId);
    return keys;
}

bool EquipDataProxy::HasEquip(int equipId) const {
    return FindBy(GetEquips(), &EquipVo::equipId, equipId) != nullptr;
}

EquipPtr EquipDataProxy::AddNewEquip(int equipId, int level) {
    auto piece = std::make_shared<EquipVo>();
    piece->equipId = equipId;
    piece->level = level;
    piece->LoadInit();
    if (piece->dicVo == nullptr) {
        LogUnknown("equipment", equipId);
        return nullptr;
    }
    const tables::EquipDicVo& row = *piece->dicVo;
    // Taken after the row check, so an unknown id uses up no key.
    piece->keyId = TakeKey(equipFile_->equipKey);
    for (int left = RollCount(row); left > 0; --left)
        piece->equipPropVos.push_back(RollProperty(row.PropRandoms, level));
    piece->UpdatePropAddValue();

    // Worn pieces take no room. The new piece isn't in the list yet, hence the strict test: with
    // room for 50, it is stored beside 49 unworn ones and sold beside 50.
    if (std::ranges::count(GetEquips(), false, &EquipVo::IsUsed) < EquipMaxNum()) {
        equipFile_->equipVoList.push_back(piece);
    } else {
        // The caller still gets this piece though it never entered the list, and ChangeEquip
        // refuses a piece that isn't listed.
        SellEquip(piece);
        SendNotice(NoticeEvent::MSG_NEW, tables::LanguageUtl::GetL(kSoldForLackOfRoomText, row.Name, row.Price));
    }
    return piece;
}

void EquipDataProxy::SellEquip(const EquipPtr& equipVo) {
    EquipVo& piece = *equipVo;  // `equipVo` may be the very slot or list element that is about to go.
    const int price = Linked(piece.dicVo).Price;
    // TakeOff may null the caller's pointer, but the list still holds the piece until Remove.
    // After that the piece may be gone, which is why the price was read beforehand.
    UpdateCacheData(TakeOff(piece));
    Remove(equipFile_->equipVoList, &piece);
    ItemDataProxy::Inst().AddItem(tables::ItemID::COIN, price);
}

bool EquipDataProxy::UpgradeEquip(const EquipPtr& equipVo, bool isAlert) {
    // The caller's pointer may sit in a list that a listener sorts anew.
    const EquipPtr piece = equipVo;  // NOLINT(performance-unnecessary-copy-initialization)
    if (!ItemDataProxy::Inst().TryPayItems(piece->UpgradeCost(), isAlert)) return false;
    piece->intensity = SaturatingAdd(piece->intensity, 1);
    // An unworn piece has no wearer to find, and then there are no bonuses to refresh.
    if (const GeneralPtr wearer = GeneralDataProxy::Inst().GetGeneral(piece->generalId)) wearer->UpdateEquipAdd();
    return true;
}

void EquipDataProxy::AutoUpgrade(const GeneralPtr& generalVo) {
    for (const EquipPtr& piece : generalVo->equipVos) {
        // The result is ignored on purpose of the loop: when one piece can't be paid for, the next
        // is still tried, as its cost may be lower.
        if (piece) UpgradeEquip(piece, false);
    }
}

bool EquipDataProxy::UpgradeBigWeapon(tables::BigWeaponId bigWeaponId, bool isAlert) {
    BigWeaponPtr weapon = GetBigWeaponVoById(bigWeaponId);
    const bool isNew = !weapon;
    if (isNew) {
        weapon = std::make_shared<BigWeaponVo>();
        weapon->bigWeaponId = bigWeaponId;
        weapon->LoadInit();
    }
    if (weapon->dicVo == nullptr) {
        LogUnknown("siege weapon", bigWeaponId);
        return false;
    }
    if (!ItemDataProxy::Inst().TryPayItems(weapon->upgradeCostList, isAlert)) return false;
    // Stored only after the payment, so a refused purchase leaves no weapon behind. The level step
    // below then serves both the purchase and a later upgrade.
    if (isNew) equipFile_->bigWeaponVoList.push_back(weapon);
    weapon->level = SaturatingAdd(weapon->level, 1);
    weapon->UpdateData();
    return true;
}

BigWeaponPtr EquipDataProxy::GetBigWeaponVoById(tables::BigWeaponId bigWeaponId) const {
    return FindBy(equipFile_->bigWeaponVoList, &BigWeaponVo::bigWeaponId, bigWeaponId);
}

}  // namespace data
