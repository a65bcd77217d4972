#pragma once

#include <string>
#include <string_view>

#include "tables/Table.h"

namespace tables {

/// A rank that a general reaches by exploit.
struct GeneralOfficialDicVo {
    int Level = 0;
    int Exploit = 0;  ///< The total at which it is held.
    std::string Name;
    std::string Color;  ///< As the colour markup takes it: "#rrggbb".

    static constexpr std::string_view kSchemaName = "GeneralOfficialDicVo";
    static void Describe(auto& field) {
        field("level", &GeneralOfficialDicVo::Level);
        field("exploit", &GeneralOfficialDicVo::Exploit);
        field("name", &GeneralOfficialDicVo::Name);
        field("color", &GeneralOfficialDicVo::Color);
    }
};

/// The ranks of generals, by rising exploit.
class GeneralOfficialDicTable : public Table<GeneralOfficialDicVo, &GeneralOfficialDicVo::Level> {
public:
    static constexpr std::string_view kName = "GeneralOfficialDicTable";
    using Table::Table;

    /// Null below the first rank.
    [[nodiscard]] const GeneralOfficialDicVo* GetCurrentGeneralOfficialDicVo(int exploit) const;
    /// Null at the top rank.
    [[nodiscard]] const GeneralOfficialDicVo* GetNextGeneralOfficialDicVo(int exploit) const;
    [[nodiscard]] const GeneralOfficialDicVo* GetGeneralOfficialDicVoByLevel(int level) const;
};

}  // namespace tables
