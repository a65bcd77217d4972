#pragma once

#include <string>
#include <string_view>

#include "tables/Table.h"
#include "tables/ids/LanID.h"

namespace tables {

/// A screen text.
struct LanguageDicVo {
    LanID Id{};
    std::string Content;  ///< May hold a backslash and n for a line break, and the placeholders {0}, {1} and so on.

    static constexpr std::string_view kSchemaName = "LanguageDicVo";
    static void Describe(auto& field) {
        field("id", &LanguageDicVo::Id);
        field("content", &LanguageDicVo::Content);
    }
};

/// Every screen text. Read it through LanguageUtl.
class LanguageDicTable : public Table<LanguageDicVo> {
public:
    static constexpr std::string_view kName = "LanguageDicTable";
    using Table::Table;

    [[nodiscard]] const LanguageDicVo* GetLanguageById(LanID id) const;
};

}  // namespace tables
