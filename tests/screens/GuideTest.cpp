/*
 * Checks the guide module, which shows tutorial dialogs and unlock reports as its children and has
 * none when idle. Tests set a step in the guide proxy, send an unlock notice or call the module
 * directly, wait for the new child to ease in, and tap it away. Helpers look at the first child,
 * so one report must be confirmed before the next is raised.
 */
#include "data/proxies/GuideDataProxy.h"
#include "screens/Screens.h"
#include "screens/guide/UI_DialogShow.h"
#include "screens/guide/UI_GuideMain.h"
#include "support/WidgetTest.h"

namespace screens {
namespace {

using data::GuideDataProxy;
using tables::GuideId;
namespace NoticeEvent = frame::NoticeEvent;

class GuideTest : public test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        RegisterScreens();
        Recruit(2);
        // General 2 is recruited before being selected; the recruiting reports show its name, Lady
        // Sun.
        data::GeneralDataProxy::Inst().SelectFirstGeneral(2);
        guide = &Open(frame::ModuleName::Guide).Cast<UI_GuideMain>();
    }

    UI_NewUnlockTips& Tips() const { return guide->ChildAt(0)->Cast<UI_NewUnlockTips>(); }

    /// Confirms the report, and gives its lower text.
    std::string ConfirmTips() {
        RunSeconds(0.4F);
        // Copied before the tap, because confirming takes the report away.
        std::string text = Tips().txt_Tips->Text();
        Tap(Tips().btn_OK);
        EXPECT_EQ(guide->ChildCount(), 0);
        return text;
    }

    UI_GuideMain* guide = nullptr;
};

TEST_F(GuideTest, ADialogTakesItsTapOnceItHasEasedInAndMovesTheStepOn) {
    // The following step is not simply the next number: 10013 leads to 10020 and 10031 to 10033,
    // while 10021 closes its dialog and stays.
    for (const auto& [step, next] : {std::pair{GuideId::ID_10011, GuideId::ID_10012},
                                     {GuideId::ID_10013, GuideId::ID_10020},
                                     {GuideId::ID_10021, GuideId::ID_10021},
                                     {GuideId::ID_10022, GuideId::ID_10030},
                                     {GuideId::ID_10031, GuideId::ID_10033}}) {
        SCOPED_TRACE(static_cast<int>(step));
        GuideDataProxy::Inst().NextGuide(step);
        // This tap comes while the dialog is still easing in and must be ignored. Only the one
        // after 0.4 seconds closes it.
        TapBackdrop();
        ASSERT_EQ(guide->ChildCount(), 1);
        RunSeconds(0.4F);
        TapBackdrop();
        EXPECT_EQ(guide->ChildCount(), 0);
        EXPECT_EQ(GuideDataProxy::Inst().CurrentGuideId(), next);
    }
}

TEST_F(GuideTest, OnlyRareGeneralsThatAreNotOwnedAreNamed) {
    const auto announce = [&](std::initializer_list<int> ids) {
        std::vector<const tables::GeneralDicVo*> rows;
        for (const int id : ids) rows.push_back(tables::DicManager::Inst().GeneralDicTable().GetGenralDicById(id));
        SendNotice(NoticeEvent::GENERAL_UNLOCK, rows);
        EXPECT_EQ(Tips().txt_Name->Text(), "Lady Sun");
        return ConfirmTips();
    };
    Recruit(11);
    // General 9 is not rare and 11 is owned, so 10 and 14 supply the two names. With just 9 and 11
    // nobody is left to name, and a general sentence is shown.
    EXPECT_EQ(announce({9, 10, 11, 14}), "Now open to recruiting:\nXu Chu, Liu Bei");
    EXPECT_EQ(announce({9, 11}), "More generals are open to recruiting.");
}

TEST_F(GuideTest, OnlyFlaggedBuildingsAreReportedAndTheCloseCallRunsOnce) {
    // The notices carry pointers to these local rows, so the rows have to outlive the reports made
    // from them.
    const tables::BuildDicVo quiet{.Id = tables::BuildId::BUILD_1, .Name = "Farm"};
    const tables::BuildDicVo special{.Id = tables::BuildId::BUILD_111,
                                     .Name = "Parade Ground",
                                     .UnlockTips = true,
                                     .UnlockDesc = "Drills soldiers."};
    SendNotice(NoticeEvent::BUILD_NEW_BUILD_UNLOCK, std::vector{&quiet});
    EXPECT_EQ(guide->ChildCount(), 0);

    SendNotice(NoticeEvent::BUILD_NEW_BUILD_UNLOCK, std::vector{&quiet, &special});
    EXPECT_EQ(Tips().specialUnlockBuildId, special.Id);
    // Registered on the first report only. The town size report closes later without adding a
    // second entry to what was heard, so the call does not carry over.
    Tips().RegistCloseCall(Note("closed"));
    // The unflagged Farm is left out even though it came in the same notice.
    EXPECT_EQ(ConfirmTips(), "New building: Parade Ground\nDrills soldiers.\n");

    SendNotice(NoticeEvent::TOWN_SIZE_CHANGE);
    // A report without a special building must not keep the id of the one before it.
    EXPECT_EQ(Tips().specialUnlockBuildId, tables::BuildId{});
    EXPECT_EQ(ConfirmTips(), "There is room for more buildings.");
    EXPECT_EQ(heard, "closed ");

    const tables::UnitDicVo& unit = tables::DicManager::Inst().UnitDicTable().DataList().front();
    guide->UnitUnlock(tables::UnitType::TYPE_1, unit.Id);
    EXPECT_EQ(ConfirmTips(), "Infantry can now be trained as " + unit.Name + ".");
}

}  // namespace
}  // namespace screens
