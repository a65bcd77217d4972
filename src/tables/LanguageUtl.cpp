#include "tables/LanguageUtl.h"

#include "tables/DicManager.h"

namespace tables::LanguageUtl {

std::string_view GetContent(LanID id) {
    const LanguageDicVo* row = DicManager::Inst().LanguageDicTable().GetLanguageById(id);
    return row != nullptr ? row->Content : std::string_view();
}

std::string BreakLines(std::string_view content) {
    constexpr std::string_view kTyped = "\\n";
    std::string text(content);
    for (std::size_t at = text.find(kTyped); at != std::string::npos; at = text.find(kTyped, at)) {
        text.replace(at, kTyped.size(), "\n");
    }
    return text;
}

}  // namespace tables::LanguageUtl
