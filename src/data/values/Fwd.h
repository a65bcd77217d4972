/*
 * Declares the value objects by name, with a shared pointer and a list alias for each, so that
 * headers can refer to them without including their definitions. Code that creates an object or
 * reads its members must include the header that defines it. Copying a list copies only the
 * pointers, so both lists then share the same objects and a change made through one shows in the
 * other.
 */
#pragma once

#include <memory>
#include <vector>

namespace data {

/// Value objects are shared: a screen may go on reading a piece that was sold, or a team that was removed.
struct AchievementVo;
using AchievementPtr = std::shared_ptr<AchievementVo>;
using AchievementList = std::vector<AchievementPtr>;

struct BigWeaponVo;
using BigWeaponPtr = std::shared_ptr<BigWeaponVo>;
using BigWeaponList = std::vector<BigWeaponPtr>;

struct CardVo;
using CardPtr = std::shared_ptr<CardVo>;
using CardList = std::vector<CardPtr>;

struct EquipVo;
using EquipPtr = std::shared_ptr<EquipVo>;
using EquipList = std::vector<EquipPtr>;

struct EquipPropVo;
using EquipPropPtr = std::shared_ptr<EquipPropVo>;
using EquipPropList = std::vector<EquipPropPtr>;

struct GeneralVo;
using GeneralPtr = std::shared_ptr<GeneralVo>;
using GeneralList = std::vector<GeneralPtr>;

struct GeneralSkillVo;
using GeneralSkillPtr = std::shared_ptr<GeneralSkillVo>;
using GeneralSkillList = std::vector<GeneralSkillPtr>;

struct GeneralSkillRatioVo;
using GeneralSkillRatioPtr = std::shared_ptr<GeneralSkillRatioVo>;
using GeneralSkillRatioList = std::vector<GeneralSkillRatioPtr>;

struct GeneralStudyVo;
using GeneralStudyPtr = std::shared_ptr<GeneralStudyVo>;
using GeneralStudyList = std::vector<GeneralStudyPtr>;

struct HookVo;
using HookPtr = std::shared_ptr<HookVo>;
using HookList = std::vector<HookPtr>;

struct ItemVo;
using ItemPtr = std::shared_ptr<ItemVo>;
using ItemList = std::vector<ItemPtr>;

struct LevelCompleteVo;
using LevelCompletePtr = std::shared_ptr<LevelCompleteVo>;
using LevelCompleteList = std::vector<LevelCompletePtr>;

// When a list of these must be independent of its source, the objects themselves have to be
// cloned, as TechnologyDataProxy::SyncTechnology does.
struct TechnologyVo;
using TechnologyPtr = std::shared_ptr<TechnologyVo>;
using TechnologyList = std::vector<TechnologyPtr>;

struct UnlockTechnologyVo;
using UnlockTechnologyPtr = std::shared_ptr<UnlockTechnologyVo>;
using UnlockTechnologyList = std::vector<UnlockTechnologyPtr>;

}  // namespace data
