#pragma once

#include <limits>

#include "data/proxies/AchievementDataProxy.h"
#include "data/proxies/EquipDataProxy.h"
#include "data/proxies/FightDataProxy.h"
#include "data/proxies/GeneralDataProxy.h"
#include "data/proxies/GuideDataProxy.h"
#include "data/proxies/ItemDataProxy.h"
#include "data/proxies/PlayerDataProxy.h"
#include "data/proxies/TechnologyDataProxy.h"
#include "data/proxies/TimeDataProxy.h"
#include "support/DataTest.h"
#include "support/NoticeLog.h"
#include "tables/DicManager.h"

namespace test {

using namespace data;
using namespace tables;
using namespace testing;
namespace NoticeEvent = frame::NoticeEvent;

inline constexpr int kMaxInt = std::numeric_limits<int>::max();

// Generals. Each has levels 0 to 3, and a level costs 100 coins.
inline constexpr int kFootman = 1;  ///< Command 30, force 20, intelligence 10; has skills.
inline constexpr int kRider = 2;    ///< Not special.
inline constexpr int kArcher = 3;   ///< Opens with level 3, and is announced at prestige 200.
inline constexpr int kSage = 4;     ///< Top quality; opens with level 3, and is announced at prestige 350.
inline constexpr int kWarlord = 5;  ///< Opens with level 5, and is announced at prestige 900.
inline constexpr ItemID kFragment = ItemID::ID_100001;

// Equipment, which sells for 7 coins.
inline constexpr int kSword = 1;      ///< Force 4; rolls up to three of attack.
inline constexpr int kFineSword = 2;  ///< The same force, and a higher quality; rolls hit points.
inline constexpr int kBow = 3;        ///< Force 9; for archers only.
inline constexpr int kCap = 4;        ///< Rolls nothing.
/// Adds 5 to every property.
constexpr int SuitPiece(SuitId suit, int slot) {
    return 100 * static_cast<int>(suit) + slot;
}

inline constexpr auto kChanceSkill = TechnologyId::ID_501001;
inline constexpr auto kHandSkill = TechnologyId::ID_502001;
inline constexpr auto kCard = TechnologyId::ID_601001;          ///< Worth 10, 20 and 30.
inline constexpr auto kValueTalent = TechnologyId::ID_605001;   ///< Grows by value.
inline constexpr auto kLevelTalent = TechnologyId::ID_605002;   ///< Worth 10, and 5 more for each level.
inline constexpr auto kMoreGenerals = TechnologyId::ID_608001;  ///< One more for each level.
inline constexpr auto kLargerBag = TechnologyId::ID_608009;     ///< Ten more for each level.
inline constexpr int kBagSize = 10;

/// A few rows with round numbers, so that these tests do not move with the campaign's balance.
struct SampleTables {
    SampleTables();
    void Load() const;

    std::vector<GeneralDicVo> generals;
    std::vector<GeneralLevelDicVo> generalLevels;
    std::vector<EquipDicVo> equips;
    std::vector<TechnologyDicVo> technologies;
    std::vector<TechnologyLevelDicVo> technologyLevels;
};

class SampleGame : public DataTest {
protected:
    void ProvideTables() override { rows.Load(); }

    static DataFileManager& Files() { return DataFileManager::Inst(); }
    static PlayerDataProxy& Player() { return PlayerDataProxy::Inst(); }
    static ItemDataProxy& Items() { return ItemDataProxy::Inst(); }
    static GeneralDataProxy& Generals() { return GeneralDataProxy::Inst(); }
    static EquipDataProxy& Equips() { return EquipDataProxy::Inst(); }
    static TechnologyDataProxy& Technologies() { return TechnologyDataProxy::Inst(); }
    static FightDataProxy& Fights() { return FightDataProxy::Inst(); }
    static GuideDataProxy& Guide() { return GuideDataProxy::Inst(); }
    static TimeDataProxy& Clock() { return TimeDataProxy::Inst(); }

    static GeneralPtr Recruit(int id) { return std::get<GeneralPtr>(Generals().VisitGeneral(id).value()); }
    static ItemPtr Stack(ItemID id, int num) { return std::make_shared<ItemVo>(id, num); }
    static void Send(std::string_view name, const auto&... args) { frame::INotice::SendNotice(name, args...); }
    static void WearSuit(const GeneralPtr& general, SuitId suit);
    static void NewGame();
    /// Puts something into every list of every document.
    static void PlayALittle();

    /// Takes effect at the next restart.
    SampleTables rows;
};

}  // namespace test
