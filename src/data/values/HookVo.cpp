/*
 * Looks up chapterId in the chapter table; the team plays no part.
 */
#include "data/values/HookVo.h"

#include "data/Rows.h"

namespace data {

bool HookVo::HasRow() const {
    return Tables().ChapterDicTable().GetChapterDicVoById(chapterId) != nullptr;
}

}  // namespace data
