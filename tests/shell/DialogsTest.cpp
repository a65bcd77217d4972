/*
 * Drives the dialogs of the shell: toasts, alerts, pop texts, the update gift and the login
 * summary with its restart dialog. Most tests press a button, often twice or after the owner is
 * gone, and then compare the notes collected in heard or the player's data with what a single
 * valid answer would cause. Panels and texts are reused, so several tests also check that a
 * recycled one carries nothing over and is not handed out twice.
 */
#include "data/TextUtl.h"
#include "data/proxies/FightDataProxy.h"
#include "data/proxies/PlayerDataProxy.h"
#include "frame/platform/PlatformManager.h"
#include "shell/common/UI_AlertPanel.h"
#include "shell/common/UI_ComAchievementRender.h"
#include "shell/common/UI_ComPopTxt.h"
#include "shell/common/UI_MessageRender.h"
#include "shell/login/UI_LoginMain.h"
#include "shell/update/UI_UpdateRewardMain.h"
#include "support/NoticeLog.h"
#include "support/WidgetTest.h"

namespace shell {
namespace {

using data::PlayerDataProxy;
using tables::ItemID;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class DialogsTest : public test::WidgetTest {
protected:
    static const std::vector<engine::ui::Object*>& Alerts() { return On(ModuleLayerType::alert); }

    // Waits 0.3 seconds before returning, so that the tests act on an alert that has had time to
    // open.
    UI_AlertPanel* Ask(engine::Callback<> sure, engine::Callback<> cancel = {}) {
        UI_AlertPanel* alert = MsgUtl::ShowAlert2("Title", "Question", std::move(sure), std::move(cancel));
        RunSeconds(0.3F);
        return alert;
    }
};

TEST_F(DialogsTest, ToastsOverlapLeaveOneByOneAndAreReused) {
    const data::ItemPtr price = Item(ItemID::COIN, 1'000'000);
    // With true as second argument the failed check also reports itself, which puts the first
    // toast on the layer.
    EXPECT_FALSE(data::ItemDataProxy::Inst().HasEnoughItem(price, true));
    RunSeconds(1);
    MsgUtl::ShowMsg("Second");
    ASSERT_THAT(Alerts(), SizeIs(2));
    auto& first = Alerts().front()->Cast<UI_MessageRender>();
    EXPECT_EQ(first.txt_info->Text(), "Not enough: " + price->Name() + ".");
    EXPECT_EQ(GetStage().ObjectAt(GetStage().Size() / 2.0F), nullptr) << "Taps go through toasts.";

    // The first toast is now 2.2 seconds old and gone, the second only 1.2 and still there.
    RunSeconds(1.2F);
    EXPECT_THAT(Alerts(), SizeIs(1));
    MsgUtl::ShowMsg("Third");
    // The third toast takes over the object of the first, which had left the layer.
    EXPECT_EQ(Alerts().back(), &first);
    RunSeconds(0.5F);
    // Whatever the leaving animation did to opacity and offset must be undone on reuse, or the
    // third toast would show up faded or displaced.
    EXPECT_EQ(first.group->Alpha(), 1);
    EXPECT_EQ(first.group->Shift(), engine::Vector2(0));
    RunSeconds(2);
    EXPECT_THAT(Alerts(), IsEmpty());
}

TEST_F(DialogsTest, AnAlertAnswersOnceAndCloses) {
    UI_AlertPanel* alert = Ask(Note("sure"), Note("cancel"));
    Tap(alert->btn_Sure);
    // The tap has already answered and closed the alert; a late click on the same button must add
    // no second "sure".
    alert->btn_Sure->FireClick();
    // A closed alert goes back for reuse, so asking again yields the same panel with new
    // callbacks.
    EXPECT_EQ(Ask(Note("sure"), Note("cancel")), alert);
    Tap(alert->btn_Cancel);
    Ask(Note("sure"), Note("backdrop"));
    TapBackdrop();

    // Tips have no cancel choice. The reused panel must hide that button and drop the earlier
    // "backdrop" callback, so the tap outside closes it without a note.
    MsgUtl::ShowTips(tables::LanID::ID_1000002, "Notice", Note("never"));
    EXPECT_FALSE(alert->btn_Cancel->IsShown());
    TapBackdrop();
    EXPECT_EQ(heard, "sure cancel backdrop ");
    EXPECT_THAT(Alerts(), IsEmpty());
}

TEST_F(DialogsTest, AnAlertOpenedByAnAnswerStays) {
    // The answer opens the second alert either while the first is still up or after it was closed
    // by hand. In both cases the closing that belongs to the first answer must not take the second
    // one away.
    for (const bool closesFirst : {false, true}) {
        UI_AlertPanel* first = nullptr;
        UI_AlertPanel* second = nullptr;
        // The handler reads first by reference; it runs at the tap, when Ask has already assigned
        // it.
        first = Ask([&] {
            if (closesFirst) first->HideAndRemoveFromParent();
            second = MsgUtl::ShowAlert2("Title", "Really?", Note("second"));
        });
        Tap(first->btn_Sure);
        ASSERT_THAT(Alerts(), ElementsAre(second));
        RunSeconds(0.3F);
        Tap(second->btn_Sure);
    }
    EXPECT_EQ(heard, "second second ");
}

TEST_F(DialogsTest, AnAlertOutlivesItsOwnerAndMayBeDisposedByItsHandler) {
    auto owner = std::make_unique<engine::Trackable>();
    // The callback is tied to owner and lapses with it. The button must still close the alert,
    // only without the note.
    UI_AlertPanel* alert = Ask({owner.get(), Note("gone")});
    owner.reset();
    Tap(alert->btn_Sure);
    EXPECT_THAT(Alerts(), IsEmpty());

    // After disposal the panel must not be handed out again; the next Ask has to work with a live
    // one.
    alert = Ask([&] { alert->Dispose(); });
    Tap(alert->btn_Sure);
    Tap(Ask(Note("next"))->btn_Sure);
    EXPECT_EQ(heard, "next ");
}

TEST_F(DialogsTest, AVideoRewardsOnlyADialogThatStillExists) {
    for (const bool isDisposed : {false, true}) {
        auto& dialog = Place<UI_AgainPanel>();
        dialog.ShowPanelInfo(5, Note(isDisposed ? "gone" : "rewarded"));
        // The advertisement finishes later and calls back through the dialog. If the dialog is
        // disposed in the meantime the call is dropped, so "gone" is never noted.
        frame::PlatformManager::Inst().PlayRewardVideoAd({&dialog, &UI_AgainPanel::WatchVideoComplete}, 10);
        if (isDisposed) dialog.Dispose();
        RunSeconds(5);
    }
    EXPECT_EQ(heard, "rewarded ");
}

TEST_F(DialogsTest, APopTextReturnedTwiceIsHandedOutOnce) {
    UI_ComPopTxt* text = MsgUtl::ShowPopTxt("+1");
    MsgUtl::ReturnPoxTxt(text);
    MsgUtl::ReturnPoxTxt(text);
    // Had the second return put the text in the pool again, "+2" and "+3" would share one object.
    EXPECT_EQ(MsgUtl::ShowPopTxt("+2"), text);
    EXPECT_NE(MsgUtl::ShowPopTxt("+3"), text);
}

TEST_F(DialogsTest, TheUpdateGiftIsGrantedOnceAndIsLargerAfterAWipe) {
    const struct {
        bool wasWiped;
        const char* text;
        int coins;
        float seconds;
    } cases[] = {{false, "Coins x100", 100, 0}, {true, "1000 coins and 30 minutes", 1000, 1800}};
    // Own sets the stock rather than adding to it, so each round starts from 5 coins and 10
    // seconds. The second ends at 5 + 1000 coins and 10 + 1800 seconds, the 30 minutes of the
    // text.
    for (const auto& c : cases) {
        Own(ItemID::COIN, 5);
        data::FightDataProxy::Inst().SetAutoPickupTime(10);
        PlayerDataProxy::Inst().hasUpdateReward = true;
        PlayerDataProxy::Inst().hasDeleteReward = c.wasWiped;
        auto& gift = Open(frame::ModuleName::UpdateReward).Cast<UI_UpdateRewardMain>();
        EXPECT_THAT(gift.txt_Notice->Text(), HasSubstr(c.text));
        RunSeconds(0.3F);
        // The gift ignores the backdrop. If that tap closed it, the button below could not grant
        // anything.
        TapBackdrop();
        Tap(gift.btn_Ok);
        // A second click must not pay again: the first round has to end at 105 coins, not 205.
        gift.btn_Ok->FireClick();

        EXPECT_EQ(data::ItemDataProxy::Inst().GetItemNum(ItemID::COIN), 5 + c.coins);
        EXPECT_EQ(data::FightDataProxy::Inst().AutoPickupTime(), 10 + c.seconds);
        EXPECT_FALSE(PlayerDataProxy::Inst().hasUpdateReward || gift.IsShown());
    }
}

TEST_F(DialogsTest, TheLoginSummaryDatesWhatWasEarnedAndGreysTheRest) {
    const auto earned = std::make_shared<data::AchievementVo>();
    // Takes the second rank, so row 1 is the earned one and row 0 remains as the example that is
    // not.
    earned->achievementId = tables::DicManager::Inst().AchievementDicTable().GetRankAchievementDicVos().at(1)->Id;
    // The first field is the day the summary dates the row with; the expectation below formats the
    // same 395.
    earned->args = "395,7";
    earned->isNew = true;
    PlayerDataProxy::Inst().ChangeAchievement(earned);

    auto& login = Open(frame::ModuleName::Login).Cast<UI_LoginMain>();
    const auto rows = login.list_Rank->Items<UI_ComAchievementRender>();
    EXPECT_EQ(rows.at(0)->txt_Time->Text(), "Not earned");
    EXPECT_TRUE(rows.at(0)->IsGrayed() && !rows.at(0)->txt_New->IsShown());
    EXPECT_EQ(rows.at(1)->txt_Time->Text(), data::TextUtl::GetTimeDesc(395));
    EXPECT_TRUE(!rows.at(1)->IsGrayed() && rows.at(1)->txt_New->IsShown());

    // The log has to exist before the click, since it is to catch the notice that the click sends.
    test::NoticeLog<std::string> scenes(frame::SystemEvent::OPEN_SCENE);
    login.btn_Go->FireClick();
    EXPECT_THAT(scenes.Take(), ElementsAre(std::tuple("EcsFight")));
}

TEST_F(DialogsTest, ARestartWipesTheCampaignAndCarriesThePointsOver) {
    auto& login = Open(frame::ModuleName::Login).Cast<UI_LoginMain>();
    Recruit(1);
    login.btn_Again->FireClick();
    EXPECT_FALSE(login.againPanel->btn_AD->IsEnabled()) << "There are no points to double.";
    TapBackdrop();
    login.btn_Again->FireClick();
    SendNotice(frame::SystemEvent::CLOSE_MODULE, frame::ModuleName::Login);
    EXPECT_THAT(Alerts(), IsEmpty()) << "The dialog closes with the summary.";
    Open(frame::ModuleName::Login);
    // The general is still there: opening the restart dialog and leaving it, by the backdrop or
    // with the summary, wipes nothing.
    EXPECT_THAT(data::GeneralDataProxy::Inst().GeneralVos(), SizeIs(1));

    test::NoticeLog<std::string> opened(frame::SystemEvent::OPEN_MODULE);
    const int points = PlayerDataProxy::Inst().Natural();
    login.point = 5;
    login.btn_Again->FireClick();
    // An unfinished video changes nothing. The finished one restarts with the points doubled, 2 x
    // 5, and the plain button later adds 5, hence 10 + 5 below and two requests for the next
    // screen.
    login.againPanel->WatchVideoComplete(false);
    login.againPanel->WatchVideoComplete(true);
    login.btn_Again->FireClick();
    login.againPanel->btn_Sure->FireClick();

    EXPECT_EQ(PlayerDataProxy::Inst().Natural(), points + 10 + 5);
    EXPECT_EQ(PlayerDataProxy::Inst().PlayNum(), 3);
    EXPECT_THAT(data::GeneralDataProxy::Inst().GeneralVos(), IsEmpty());
    EXPECT_THAT(opened.Take(), ElementsAre(std::tuple("CreateRoleModule"), std::tuple("CreateRoleModule")));
    EXPECT_THAT(Alerts(), IsEmpty());
    EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr("CreateRole"))) << "That screen is no part of the shell.";
}

}  // namespace
}  // namespace shell
