#pragma once

#include <string>
#include <string_view>

#include "tables/Table.h"
#include "tables/ids/ConfigId.h"

namespace tables {

/// A tuning constant.
struct ConfigDicVo {
    ConfigId Id{};
    std::string Content;  ///< The value, written as text.

    static constexpr std::string_view kSchemaName = "ConfigDicVo";
    static void Describe(auto& field) {
        field("id", &ConfigDicVo::Id);
        field("content", &ConfigDicVo::Content);
    }
};

/// The tuning constants. Read them through ConfigUtl.
class ConfigDicTable : public Table<ConfigDicVo> {
public:
    static constexpr std::string_view kName = "ConfigDicTable";
    using Table::Table;

    [[nodiscard]] const ConfigDicVo* GetConfigDicVoById(ConfigId id) const;
};

}  // namespace tables
