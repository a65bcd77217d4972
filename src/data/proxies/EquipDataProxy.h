#pragma once

#include <memory>
#include <vector>

#include "data/files/SaveFiles.h"
#include "data/proxies/IDataProxy.h"
#include "data/values/BigWeaponVo.h"
#include "data/values/EquipVo.h"
#include "data/values/GeneralVo.h"
#include "frame/Singleton.h"
#include "frame/notices/INotice.h"

namespace data {

/// The player's equipment, who wears it, and the siege weapons.
class EquipDataProxy : public frame::Singleton<EquipDataProxy>, public IDataProxy, public frame::INotice {
public:
    void Init() override;
    void Run() override;

    /// The most unworn pieces that the bag holds.
    [[nodiscard]] int EquipMaxNum() const;
    /// The list itself, worn pieces included: copy it before sorting, or selling from it.
    [[nodiscard]] const EquipList& GetEquips() const { return equipFile_->equipVoList; }
    [[nodiscard]] EquipList GetUnusedEquips() const;
    /// The unworn pieces of a slot that a general of `unitType` may wear.
    [[nodiscard]] EquipList GetUnusedEquipsByEquipType(tables::EquipType equipType, tables::UnitType unitType) const;
    [[nodiscard]] EquipPtr GetEquipByKeyId(int keyId) const;
    /// The keys of the stored pieces that are out of play until their rows return.
    [[nodiscard]] std::vector<int> GetShelvedKeys() const;
    [[nodiscard]] bool HasEquip(int equipId) const;
    /// The type that a slot takes; a weapon for an index that is no slot.
    [[nodiscard]] static tables::EquipType GetEquipTypeByIndex(int index);
    /// Best first: by that property, then by quality; equals keep their order. Nothing for a type that is no property.
    static void SortByPropType(EquipList& equipVos, tables::GeneralPropType generalPropType);
    /// Sorts the list of all pieces, which is saved in that order. Generals hold their pieces by key, not by place.
    void SortEquips(tables::GeneralPropType type) { SortByPropType(equipFile_->equipVoList, type); }

    /// Rolls a new piece. When the bag is full it is sold at once, with MSG_NEW (`std::string`), and still returned.
    /// Null for an id without a row.
    EquipPtr AddNewEquip(int equipId, int level);
    /// Takes the piece off its wearer and out of the bag, and pays its price in coins.
    void SellEquip(const EquipPtr& equipVo);
    /// One step of intensity. False when the items are short, with a toast if `isAlert`.
    bool UpgradeEquip(const EquipPtr& equipVo, bool isAlert);
    /// One step on each worn piece, as far as the items go.
    void AutoUpgrade(const GeneralPtr& generalVo);

    /// Puts a piece into slot `index`, taking it off its former wearer, or empties the slot for null. It sends nothing,
    /// and `generalVo`'s bonuses wait for `UpdateCacheData`.
    void ChangeEquip(const GeneralPtr& generalVo, int index, EquipPtr equipVo);
    /// Recomputes the general's suit and bonuses; nothing for null.
    void UpdateCacheData(const GeneralPtr& generalVo);
    /// Refills each slot: with the suit that the general has begun, or else with the best piece of no suit.
    void AutoEquip(const GeneralPtr& generalVo, tables::GeneralPropType sortGeneralPropType);
    void AutoRemoveEquip(const GeneralPtr& generalVo);

    /// Buys the weapon or its next level. False when the items are short, with a toast if `isAlert`.
    bool UpgradeBigWeapon(tables::BigWeaponId bigWeaponId, bool isAlert);
    [[nodiscard]] BigWeaponPtr GetBigWeaponVoById(tables::BigWeaponId bigWeaponId) const;

private:
    void TechnologyChange(tables::TechnologyId technologyId);
    /// Empties the slot that holds the piece. Gives its former wearer, or null.
    static GeneralPtr TakeOff(EquipVo& piece);

    std::shared_ptr<EquipFile> equipFile_ = std::make_shared<EquipFile>();
    int equipMaxNum_ = 0;
    const tables::TechnologyLevelDicVo* technologyVo_608009_ = nullptr;  ///< The highest level of the larger bag.
};

}  // namespace data
