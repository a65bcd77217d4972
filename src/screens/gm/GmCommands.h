#pragma once

#include "tables/LevelDicTable.h"

/// What the developer panel does beyond a single call of a proxy.
namespace screens::GmCommands {

/// Takes away all resources, products and storable goods.
void EmptyResources();
/// These two record the worst time there is, so that any real clear beats it.
void CompleteAllLevels();
void CompleteNextLevels(int count);
/// Pieces that the level's enemies may carry, each kind as likely as any other.
void AddLevelDrops(const tables::LevelDicVo& level, int count);
void LogCameraPermission();
/// Turns the debug switch off, and sends RELEASE_CHANGE.
void Release();

}  // namespace screens::GmCommands
