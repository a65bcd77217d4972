/*
 * Fetches raw screen texts from the language table by id.
 */
#include "tables/LanguageUtl.h"

#include "tables/DicManager.h"

namespace tables::LanguageUtl {

std::string_view GetContent(LanID id) {
    const LanguageDicVo* row = DicManager::Inst().LanguageDicTable().GetLanguageById(id);
    // The view refers to the row's own string and must not outlive it.
    return row != nullptr ? row->Content : std::string_view();
}

}  // namespace tables::LanguageUtl
