#pragma once

#include <string>

namespace tables {
struct ChapterDicVo;
struct LevelDicVo;
}  // namespace tables

/// What the map and its pop-ups ask about the chapters.
namespace screens::fight::Chapters {

/// Throws when the table has no such chapter.
[[nodiscard]] const tables::ChapterDicVo& Row(int chapterId);
/// The URL of the picture that stands for the chapter.
[[nodiscard]] std::string Stronghold(int chapterId);
/// Whether the level lies behind the player. The first level always does: the tutorial fights it.
[[nodiscard]] bool IsPassed(const tables::LevelDicVo& level);
/// Whether the chapter's idle team is back and waits with its spoils.
[[nodiscard]] bool HasFinishedHook(int chapterId);

}  // namespace screens::fight::Chapters
