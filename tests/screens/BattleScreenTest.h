/*
 * Base for the fight screen tests: it makes a role before each test, gives short access to the
 * fight singletons and the shown main screen, and starts a level by notice.
 */
#pragma once

#include "battle/driver/EcsFightManager.h"
#include "screens/ScreenTest.h"
#include "screens/fight/UI_EcsFightMain.h"
#include "tables/DicManager.h"

namespace screens::fight {

class BattleScreenTest : public test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        MakeRole();
    }

    static battle::EcsFightManager& Driver() { return battle::EcsFightManager::Inst(); }
    static data::FightDataProxy& Saved() { return data::FightDataProxy::Inst(); }
    static UI_EcsFightMain& Main() { return Shown<UI_EcsFightMain>(); }
    // Dereferences the row unchecked, so the id must exist in the level table.
    static const tables::LevelDicVo& Level(int id) {
        return *tables::DicManager::Inst().LevelDicTable().GetLevelDicVoById(id);
    }

    /// As the map does.
    static void Choose(int levelId) { SendNotice(frame::NoticeEvent::ECS_LEVEL_CHOOSE_START, &Level(levelId)); }
};

}  // namespace screens::fight
