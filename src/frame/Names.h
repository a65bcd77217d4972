/*
 * Gathers the fixed names and numbers by which other code refers to modules, scenes, sounds,
 * models, packages, tags and items. The constants are inline, so many source files can include
 * them and share one definition. The texts are char arrays: comparing two of them with == compares
 * addresses, so compare through std::string_view. Several identifiers, such as Build and Arrow,
 * occur in more than one namespace with different uses, so keep them qualified.
 */
#pragma once

/// The class names of the UI modules. Some are reserved for screens that the game does not have.
namespace frame::ModuleName {

// The text, not the identifier, has to match the class name, and the compiler doesn't check that.
// Here they differ by more than the usual "Module" ending: the text has "UI" as well.
inline constexpr char Layer[] = "LayerUIModule";
inline constexpr char Welcome[] = "WelcomeModule";
inline constexpr char VersionCheck[] = "VersionCheckModule";
inline constexpr char LoadingBar[] = "LoadingBarModule";
inline constexpr char Login[] = "LoginModule";
inline constexpr char CreateRole[] = "CreateRoleModule";
inline constexpr char NewYear[] = "NewYearModule";
inline constexpr char GameOver[] = "GameOverModule";
inline constexpr char GameTop[] = "GameTopModule";
inline constexpr char Build[] = "BuildModule";
inline constexpr char Town[] = "TownModule";
inline constexpr char General[] = "GeneralModule";
inline constexpr char Bag[] = "BagModule";
inline constexpr char Search[] = "SearchModule";
inline constexpr char Guide[] = "GuideModule";
inline constexpr char CardChoose[] = "CardChooseModule";
inline constexpr char Setting[] = "SettingModule";
inline constexpr char Official[] = "OfficialModule";
inline constexpr char UpdateReward[] = "UpdateRewardModule";
inline constexpr char EcsFight[] = "EcsFightModule";
inline constexpr char EcsTechnology[] = "EcsTechnologyModule";
// The text writes "Gm", unlike the identifier, so a name built from the identifier plus "Module"
// would not match.
inline constexpr char GM[] = "GmModule";
inline constexpr char Assistant[] = "AssistantModule";
inline constexpr char WorldMap[] = "WorldMapModule";
inline constexpr char WorldFight[] = "WorldFightModule";
inline constexpr char Fight3D[] = "Fight3DModule";
inline constexpr char RoadCity[] = "RoadCityModule";
inline constexpr char CityWar[] = "CityWarModule";

}  // namespace frame::ModuleName

/// Scenes of the asset package.
namespace frame::SceneName {

// In this group each text equals its identifier, without the "Module" ending: ModuleName::EcsFight
// is "EcsFightModule", while SceneName::EcsFight is "EcsFight".
inline constexpr char Init[] = "Init";
inline constexpr char Loading[] = "Loading";
inline constexpr char Fight[] = "Fight";
inline constexpr char Fight3D[] = "Fight3D";
inline constexpr char EcsFight[] = "EcsFight";
// Begins with the whole text of EcsFight, so scene names need a full comparison; a prefix test
// would take one for the other.
inline constexpr char EcsFightSubScene[] = "EcsFightSubScene";
inline constexpr char CityWar[] = "CityWar";
inline constexpr char RoadFight[] = "RoadFight";

}  // namespace frame::SceneName

/// Clips of the sound pool.
namespace frame::SoundName {

inline constexpr char FightBGM[] = "FightBGM";
inline constexpr char GameBGM[] = "GameBGM";
inline constexpr char FightStart[] = "FightStart";
inline constexpr char FightSuc[] = "FightSuc";
inline constexpr char Crit1[] = "Crit1";
inline constexpr char Crit2[] = "Crit2";
inline constexpr char Crit3[] = "Crit3";
inline constexpr char Att_1[] = "Att_1";
inline constexpr char Att_2[] = "Att_2";
inline constexpr char Birth[] = "Birth";
inline constexpr char Arrow[] = "Arrow";
inline constexpr char Gold[] = "Gold";
inline constexpr char Gold2[] = "Gold2";
inline constexpr char Get[] = "Get";
inline constexpr char ShowUI[] = "ShowUI";
inline constexpr char BuildSuc[] = "BuildSuc";
inline constexpr char Build[] = "Build";
// The spelling is part of the key. Correcting it here alone would break the match with a clip
// stored under this name.
inline constexpr char BuildDestory[] = "BuildDestory";
inline constexpr char NewMsg[] = "NewMsg";
inline constexpr char OpenBox[] = "OpenBox";
inline constexpr char Upgrade[] = "Upgrade";
inline constexpr char CloseUI[] = "CloseUI";
inline constexpr char Unlock[] = "Unlock";
inline constexpr char TipsShow[] = "TipsShow";
// Lower case in the text, unlike the identifier, which matters wherever names are compared
// exactly.
inline constexpr char COINS[] = "coins";
inline constexpr char FOLDER_AUDIO[] = "Audio";
// Here the text repeats the identifier, whereas FOLDER_AUDIO shortens to "Audio".
inline constexpr char FOLDER_BG[] = "FOLDER_BG";

}  // namespace frame::SoundName

/// Pooled effects by name, and the battle's models other than soldiers by index.
namespace frame::ModelName {

// These texts are names, while the Model_ constants below are indices. Arrow is the text "Arrow"
// but Model_Arrow is the number 3, so the two sets can't stand in for each other.
inline constexpr char FireSlash[] = "FireSlash";
inline constexpr char AuraActivateFire[] = "AuraActivateFire";
inline constexpr char LightShield[] = "LightShield";
inline constexpr char Explosion[] = "Explosion";
inline constexpr char AOE_1[] = "AOE_1";
inline constexpr char FireDrop[] = "FireDrop";
inline constexpr char TrailFire[] = "TrailFire";
inline constexpr char SelectArea[] = "SelectArea";
inline constexpr char Sleep[] = "Sleep";
inline constexpr char Frozen[] = "Frozen";
inline constexpr char Health[] = "Health";
inline constexpr char Buff_AttSpeed[] = "Buff_AttSpeed";
inline constexpr char Buff_Attack[] = "Buff_Attack";
inline constexpr char Buff_MoveSpeed[] = "Buff_MoveSpeed";
inline constexpr char Tread[] = "Tread";
inline constexpr char ParticalCoin[] = "ParticalCoin";
inline constexpr char SwordSlash[] = "SwordSlash";
inline constexpr char LuoLei[] = "LuoLei";
inline constexpr char HengSaoQianJun[] = "HengSaoQianJun";
// The text is plain "Trail", and "Trail2" for the next, so searching for the identifier won't find
// the effect's name.
inline constexpr char ArrowTrail[] = "Trail";
inline constexpr char ArrowTrail2[] = "Trail2";
inline constexpr char LineFlash[] = "LineFlash";
inline constexpr char Projectiles[] = "Projectiles";
inline constexpr char Arrow[] = "Arrow";
inline constexpr char FireArrow[] = "FireArrow";

// The indices run from 0 to 11 without gaps or repeats. As 0 is a real model, it can't also mean
// "no model". Inserting an entry in the middle shifts the later ones, and whatever is ordered by
// these indices has to shift with them.
inline constexpr int Model_BoxTreasure = 0;
inline constexpr int Model_BoxCoin = 1;
inline constexpr int Model_BoxBuff = 2;
inline constexpr int Model_Arrow = 3;
inline constexpr int Model_Projectile = 4;
inline constexpr int Model_MagicAttack = 5;
// The fire forms lie 3 above the plain ones: arrow 3 and 6, projectile 4 and 7.
inline constexpr int Model_ArrowFire = 6;
inline constexpr int Model_ProjectileFire = 7;
inline constexpr int Model_Book_Blue = 8;
inline constexpr int Model_Book_Green = 9;
inline constexpr int Model_Book_Brown = 10;
inline constexpr int Model_Book_Red = 11;

}  // namespace frame::ModelName

/// UI packages that belong to no single screen.
namespace frame::PackageName {

// Package names share texts with other groups: "Build" is also a sound and a tag. Only the
// namespace tells which is meant.
inline constexpr char Common[] = "Common";
inline constexpr char Sound[] = "Sound";
inline constexpr char ComPreload[] = "ComPreload";
inline constexpr char LayerUI[] = "LayerUI";
inline constexpr char Build[] = "Build";
inline constexpr char Town[] = "Town";

}  // namespace frame::PackageName

/// Tags of scene objects.
namespace frame::TagName {

// Identifiers are upper case but the texts are capitalised words, and the text is what a tag
// comparison sees.
inline constexpr char UNTAGGED[] = "Untagged";
inline constexpr char GROUND[] = "Ground";
inline constexpr char BUILD[] = "Build";

}  // namespace frame::TagName

/// An older numbering of items; the game's own is `tables::ItemID`.
namespace frame::ItemId_Back {

// Numbering starts at 1, so 0 is no item here. These are plain ints, so the compiler won't notice
// one used where a tables::ItemID number is expected.
inline constexpr int PEOPLE = 1;
inline constexpr int COIN = 2;
inline constexpr int GOLD = 3;
inline constexpr int FOOD = 4;
inline constexpr int WOOD = 5;
inline constexpr int STONE = 6;
inline constexpr int IRON = 7;
inline constexpr int SPACE = 8;
// The numbers jump from 8 to 100 and go on in steps of 100, so the group can't be walked by
// counting up.
inline constexpr int Archer = 100;
inline constexpr int Infantry = 200;
inline constexpr int Cavalvy = 300;

}  // namespace frame::ItemId_Back

namespace frame {

/// Reserved for message codes.
struct MsgCode {};

}  // namespace frame
