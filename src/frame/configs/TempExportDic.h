#pragma once

#include <string_view>

/// Text templates for a tool that writes the source of table records; `ReplaceUtl::Replace` fills them.
namespace frame::TempExportDic {

inline constexpr std::string_view kNamespace = "Game";
inline constexpr std::string_view kFileHeader = "#pragma once\n\n#include <string>\n#include <vector>\n\n";
inline constexpr std::string_view kNamespaceOpen = "namespace {0} {\n\n";
inline constexpr std::string_view kNamespaceClose = "}  // namespace {0}\n";
inline constexpr std::string_view kRecordHeader = "// Written by the table exporter from {0}: do not edit.\n\n";
inline constexpr std::string_view kClassSummary = "/// {0}\n";
inline constexpr std::string_view kClassOpen = "struct {0} {\n";
inline constexpr std::string_view kSerializable = "    static void Describe(auto& field);\n";
inline constexpr std::string_view kClassClose = "};\n\n";

// Fields: {0} is the name and {1} the comment; {2} is a list's element type, or a constant's value.
inline constexpr std::string_view kIntField = "    int {0} = 0;  ///< {1}\n";
inline constexpr std::string_view kFloatField = "    float {0} = 0;  ///< {1}\n";
inline constexpr std::string_view kBoolField = "    bool {0} = false;  ///< {1}\n";
inline constexpr std::string_view kStringField = "    std::string {0};  ///< {1}\n";
inline constexpr std::string_view kListField = "    std::vector<{2}> {0};  ///< {1}\n";
inline constexpr std::string_view kStaticIntField = "    static constexpr int {0} = {2};  ///< {1}\n";

/// The field template for a column's type name; text for any name it does not know.
constexpr std::string_view GetPropTmp(std::string_view typeStr) {
    if (typeStr == "int") return kIntField;
    if (typeStr == "float" || typeStr == "Float") return kFloatField;
    if (typeStr == "bool" || typeStr == "Bool") return kBoolField;
    return kStringField;
}

}  // namespace frame::TempExportDic
