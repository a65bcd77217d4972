#pragma once

namespace tables {
struct ChapterDicVo;
struct LevelDicVo;
}  // namespace tables

/// How far the player has come, as the map and its pop-ups judge it.
namespace screens::fight::ChapterProgress {

/// Throws when the table has no such chapter.
[[nodiscard]] const tables::ChapterDicVo& Row(int chapterId);
/// Whether the level lies behind the player. The first level always does: the tutorial fights it.
[[nodiscard]] bool IsPassed(const tables::LevelDicVo& level);
/// Whether the chapter's idle team is back and waits with its spoils.
[[nodiscard]] bool HasFinishedHook(int chapterId);

}  // namespace screens::fight::ChapterProgress
