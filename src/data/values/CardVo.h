#pragma once

#include "data/values/Fwd.h"
#include "tables/GeneralDicTable.h"
#include "tables/TechnologyDicTable.h"

namespace data {

enum class CardType { General = 0, Technology = 1 };

/// One card on offer at an experience threshold. Never stored.
struct CardVo {
    CardType cardType = CardType::General;
    const tables::GeneralDicVo* generalDicVo = nullptr;        ///< Of a general card.
    const tables::TechnologyDicVo* technologyDicVo = nullptr;  ///< Of a technology card.
};

}  // namespace data
