#pragma once

#include <string>
#include <string_view>

#include "tables/ItemBean.h"
#include "tables/Table.h"
#include "tables/ids/UnitType.h"

namespace tables {

/// A general whom the player can own.
struct GeneralDicVo {
    int Id = 0;
    std::string Name;
    tables::UnitType UnitType{};
    int Weight = 0;         ///< Relative weight in a recruit.
    int OpenLevel = 0;      ///< Joins the recruit pool once this level id is complete.
    int Model = 0;          ///< The unit model of the general's soldiers.
    int Quality = 0;        ///< From 1.
    std::string HeadIcon;   ///< An item of the common UI package.
    ItemBean ExchangeItem;  ///< Granted for a duplicate; also the general's level-up material.
    int Command = 0;
    int Force = 0;
    int Intelligence = 0;
    bool FirstGeneral = false;  ///< Offered at role creation.
    bool IsSpecial = false;     ///< Keeps its name; any other general is named by a random number.
    bool CanRecruit = false;
    int UnlockProsperity = 0;  ///< The prestige at which the general is announced.

    static constexpr std::string_view kSchemaName = "GeneralDicVo";
    static void Describe(auto& field) {
        field("id", &GeneralDicVo::Id);
        field("name", &GeneralDicVo::Name);
        field("unitType", &GeneralDicVo::UnitType);
        field("weight", &GeneralDicVo::Weight);
        field("openLevel", &GeneralDicVo::OpenLevel);
        field("model", &GeneralDicVo::Model);
        field("quality", &GeneralDicVo::Quality);
        field("headIcon", &GeneralDicVo::HeadIcon);
        field("exchangeItem", &GeneralDicVo::ExchangeItem);
        field("command", &GeneralDicVo::Command);
        field("force", &GeneralDicVo::Force);
        field("intelligence", &GeneralDicVo::Intelligence);
        field("firstGeneral", &GeneralDicVo::FirstGeneral);
        field("isSpecial", &GeneralDicVo::IsSpecial);
        field("canRecruit", &GeneralDicVo::CanRecruit);
        field("UnlockProsperity", &GeneralDicVo::UnlockProsperity);
    }
};

/// The generals.
class GeneralDicTable : public Table<GeneralDicVo> {
public:
    static constexpr std::string_view kName = "GeneralDicTable";
    using Table::Table;

    [[nodiscard]] const GeneralDicVo* GetGenralDicById(int id) const;
    [[nodiscard]] Rows GetFirstGenerals() const;
    /// Both bounds are included.
    [[nodiscard]] Rows GetGeneralDicVosByPrestige(int minPrestige, int maxPrestige) const;
    [[nodiscard]] Rows GetGeneralDicVoByQuality(int quality) const;
    [[nodiscard]] Rows GetUnlockGeneralDicVos(int prosperity) const;
};

}  // namespace tables
