/*
 * Moves pieces between the bag and the generals' slots. Wearing is recorded in three places, the
 * general's key list, his piece pointers and the piece's generalId, and EmptySlot and ChangeEquip
 * write them together. Bonuses are a separate step: UpdateCacheData has to follow once the slots
 * are final, which the automatic methods do themselves at their end.
 */
#include "data/proxies/EquipDataProxy.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "data/Rows.h"
#include "data/proxies/GeneralDataProxy.h"

namespace data {

using tables::GeneralPropType;
using tables::SuitId;

namespace {

// The piece is released through the slot's pointer, so that has to happen before the pointer is
// cleared. The key goes even when no piece was there, which also drops the claim of a piece out of
// play.
void EmptySlot(GeneralVo& general, int index) {
    if (const EquipPtr& worn = general.equipVos[index]) worn->generalId = 0;
    general.equipVos[index] = nullptr;
    general.equipIdList[index] = kEmptySlot;
}

/// The suit of the first worn piece that belongs to one.
SuitId BegunSuit(const GeneralVo& general) {
    for (const EquipPtr& piece : general.equipVos) {
        if (piece && piece->dicVo->SuitId > SuitId::None) return piece->dicVo->SuitId;
    }
    return SuitId::None;
}

EquipPtr FirstOfSuit(const EquipList& pieces, SuitId suit) {
    const auto found = std::ranges::find(pieces, suit, [](const EquipPtr& piece) { return piece->dicVo->SuitId; });
    return found != pieces.end() ? *found : nullptr;
}

}  // namespace

tables::EquipType EquipDataProxy::GetEquipTypeByIndex(int index) {
    return index > 0 && index < kEquipSlots ? static_cast<tables::EquipType>(index + 1) : tables::EquipType::WEAPON;
}

void EquipDataProxy::SortByPropType(EquipList& equipVos, GeneralPropType generalPropType) {
    if (generalPropType < GeneralPropType::COMMAND || generalPropType > GeneralPropType::INTELLIGENCE) return;
    // Value decides and quality breaks ties: (30, 2), (25, 5), (30, 4) become (30, 4), (30, 2),
    // (25, 5).
    std::ranges::stable_sort(equipVos, std::greater{}, [&](const EquipPtr& piece) {
        return std::pair(piece->GetEquipAllPropValue(generalPropType), Linked(piece->dicVo).Quality);
    });
}

GeneralPtr EquipDataProxy::TakeOff(EquipVo& piece) {
    // The mark is cleared before the lookup, so the piece counts as unworn even when no such
    // general is found.
    GeneralPtr wearer = GeneralDataProxy::Inst().GetGeneral(std::exchange(piece.generalId, 0));
    for (int index = 0; wearer && index < kEquipSlots; ++index) {
        if (wearer->equipVos[index].get() == &piece) EmptySlot(*wearer, index);
    }
    return wearer;
}

void EquipDataProxy::ChangeEquip(const GeneralPtr& generalVo, int index, EquipPtr equipVo) {
    if (index < 0 || index >= kEquipSlots) return LogUnknown("equipment slot", index);
    // Both checks precede the first change, so a refused call leaves the slot as it was.
    if (equipVo && std::ranges::count(GetEquips(), equipVo) == 0)
        return LogUnknown("piece with the key", equipVo->keyId);

    EmptySlot(*generalVo, index);
    if (!equipVo) return;
    // A piece that only changes slots on the same general skips the refresh, which is left to the
    // caller like the rest of his bonuses.
    if (const GeneralPtr former = TakeOff(*equipVo); former != generalVo) UpdateCacheData(former);
    equipVo->generalId = generalVo->generalId;
    generalVo->equipIdList[index] = equipVo->keyId;
    generalVo->equipVos[index] = std::move(equipVo);
}

void EquipDataProxy::UpdateCacheData(const GeneralPtr& generalVo) {
    if (generalVo) generalVo->UpdateSuitAndBonuses();
}

void EquipDataProxy::AutoEquip(const GeneralPtr& generalVo, GeneralPropType sortGeneralPropType) {
    // Read before the loop, which takes off the very pieces that show the suit.
    const SuitId suit = BegunSuit(*generalVo);
    for (int index = 0; index < kEquipSlots; ++index) {
        // A piece out of play keeps its slot unless another piece takes it.
        const int waiting = generalVo->equipVos[index] ? kEmptySlot : generalVo->equipIdList[index];
        EmptySlot(*generalVo, index);  // What it held is a candidate again.
        EquipList candidates =
            GetUnusedEquipsByEquipType(GetEquipTypeByIndex(index), Linked(generalVo->generalDicVo).UnitType);
        EquipPtr pick = suit != SuitId::None ? FirstOfSuit(candidates, suit) : nullptr;
        if (!pick) {
            SortByPropType(candidates, sortGeneralPropType);
            // Only pieces without a suit qualify here, so one of another suit is never mixed in,
            // even if it is the strongest.
            pick = FirstOfSuit(candidates, SuitId::None);
        }
        if (pick) {
            ChangeEquip(generalVo, index, std::move(pick));
        } else {
            generalVo->equipIdList[index] = waiting;
        }
    }
    UpdateCacheData(generalVo);
}

void EquipDataProxy::AutoRemoveEquip(const GeneralPtr& generalVo) {
    for (int index = 0; index < kEquipSlots; ++index) {
        if (generalVo->equipVos[index]) EmptySlot(*generalVo, index);  // A piece out of play stays where it is.
    }
    UpdateCacheData(generalVo);
}

}  // namespace data
