#pragma once

#include "data/values/Fwd.h"
#include "data/values/IDataVo.h"
#include "tables/TechnologyDicTable.h"
#include "tables/TechnologyLevelDicTable.h"

namespace data {

/// A technology that the player holds: a talent, or a card picked in battle.
struct TechnologyVo final : IDataVo {
    /// The `ValueType`s of a row: a grant adds to the stored value, or to the level.
    static constexpr int kGrowsByValue = 1;
    static constexpr int kGrowsByLevel = 2;

    tables::TechnologyId technologyId{};
    int addValue = 0;  ///< What grants have added up to, for a row that grows by value.
    int lv = 0;
    const tables::TechnologyDicVo* dicVo = nullptr;
    const tables::TechnologyLevelDicVo* levelDicVo = nullptr;      ///< Cards only.
    const tables::TechnologyLevelDicVo* nextLevelDicVo = nullptr;  ///< Cards only; null at the top.

    TechnologyVo() = default;
    /// At level 0; links the rows at once.
    explicit TechnologyVo(tables::TechnologyId id);

    void LoadInit() override;
    [[nodiscard]] bool HasRow() const;

    [[nodiscard]] bool IsCard() const { return dicVo != nullptr && dicVo->TechType == tables::TechnologyType::DanJu; }
    /// The value of the effect; 0 when the row that it comes from is missing.
    [[nodiscard]] int AddValue() const;
    /// The second value, which only cards have.
    [[nodiscard]] int AddValue2() const { return levelDicVo != nullptr ? levelDicVo->AddValue2 : 0; }
    [[nodiscard]] int GetNextAddValue() const { return nextLevelDicVo != nullptr ? nextLevelDicVo->AddValue : 0; }
    [[nodiscard]] TechnologyPtr Clone() const { return std::make_shared<TechnologyVo>(*this); }

    static void Describe(auto& field) {
        field("technologyId", &TechnologyVo::technologyId);
        field("addValue", &TechnologyVo::addValue);
        field("lv", &TechnologyVo::lv);
    }
};

}  // namespace data
