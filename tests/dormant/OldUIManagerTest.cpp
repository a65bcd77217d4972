/*
 * Exercises a UI manager that is driven by notices: modules are made by name through a table of
 * factories, opened through a queue, and disposed of when too many wait. The fixture registers a
 * stand-alone test module under each name, opens it once and hides it, so the tests start from
 * modules the manager already knows. Repeated opens take several frames, and the tests count
 * frames to see which request has been served.
 */
#include "dormant/OldUIManager.h"

#include "DormantTest.h"
#include "support/TestTables.h"

namespace dormant {
namespace {

using shell::ModuleState;
using testing::ElementsAre;
using testing::HasSubstr;
namespace SystemEvent = frame::SystemEvent;

/// A module as this manager expects it: it sees to its own panel and shows itself.
struct SelfShowing : shell::CModule {
    bool isBroken = false;

    void CreateUI(engine::Callback<> /*call*/) override {
        panel = engine::ui::Make<engine::ui::Component>();
        panel->SetSize({100, 200});
        Show();
    }
    void InitModuleByConfigDic() override {
        // Throws once only, as the flag is cleared by the exchange; the next open of the same
        // module goes through.
        if (std::exchange(isBroken, false)) throw engine::Error("broken");
        Show();
        isShowAniComplete = true;
    }
};

class OldUIManagerTest : public test::DormantTest, public frame::INotice {
protected:
    // Frames to run before one queued open has been served. Tests that queue several opens run
    // multiples of it.
    static constexpr int kFramesOfAnOpen = 4;

    OldUIManagerTest() {
        test::LoadTables({test::Replace<tables::ModuleDicTable>(R"([
            {"id": "a", "moduleName": "AModule", "autoClose": true}, {"id": "n", "moduleName": "NowModule", "disposeNow": true},
            {"id": "l", "moduleName": "LoginModule", "autoClose": true}])")});
    }

    /// Opens it for the first time, and lets it hide.
    SelfShowing& Hidden(const std::string& name) {
        auto module = made.emplace_back(std::make_shared<SelfShowing>());
        // The factory hands out the very module the test holds, so the test can watch its state.
        // The returned reference stays valid while the list of made modules shares ownership, even
        // as that list grows.
        manager.assembly["UI." + name] = [module] { return module; };
        SendNotice(SystemEvent::OPEN_MODULE_TAG, name, "tag");
        // The first open is carried out within the notice itself, so no frame has to run before
        // the hide.
        module->Hide();
        return *module;
    }
    void Open(const std::string& name) {
        SendNotice(SystemEvent::OPEN_MODULE, name);
        RunFrames(kFramesOfAnOpen);
    }

    OldUIManager& manager = OldUIManager::Inst();
    std::vector<std::shared_ptr<SelfShowing>> made;
};

TEST_F(OldUIManagerTest, AModuleOpenedAgainCountsAsOpenAndToggles) {
    const SelfShowing& module = Hidden("AModule");
    EXPECT_EQ(module.argsTag, "tag");
    Open("AModule");
    EXPECT_EQ(manager.GetModule("AModule"), &module);
    EXPECT_TRUE(module.isStartupComplete && OldUIManager::HasOpen(&module));
    // Hides only the panel: the manager still counts the module as open, which is why the next
    // Open closes it.
    SendNotice(SystemEvent::HIDE_OR_SHOW_MODULE, "AModule", false);
    EXPECT_FALSE(module.panel->IsVisible());

    Open("AModule");
    EXPECT_FALSE(manager.HasOpen("AModule") || module.isShow);
    // The count is 2, from the first open and the repeated one; the request that closed the module
    // added nothing.
    EXPECT_EQ(Logged("module is close:<AModule openCount:2> "), 1);
    Open("AModule");
    manager.CloseAllModule();
    EXPECT_FALSE(manager.HasOpen("AModule") || module.isShow);
}

TEST_F(OldUIManagerTest, OpensQueueUpAndPartnersCloseOneAnother) {
    for (const char* name : {"AModule", "LoginModule", "LoadingBarModule"}) Hidden(name);
    for (const char* name : {"AModule", "LoginModule", "LoadingBarModule"}) SendNotice(SystemEvent::OPEN_MODULE, name);
    // Time for two of the three requests, so LoadingBarModule is still waiting. Its turn comes in
    // the next four frames and closes LoginModule.
    RunFrames(2 * kFramesOfAnOpen);
    EXPECT_TRUE(manager.HasOpen("LoginModule") && !manager.HasOpen("LoadingBarModule"));
    RunFrames(kFramesOfAnOpen);
    EXPECT_FALSE(manager.HasOpen("LoginModule"));

    Open("LoadingBarModule");
    EXPECT_TRUE(manager.HasOpen("AModule") && manager.HasOpen("LoadingBarModule"));
}

TEST_F(OldUIManagerTest, NoRequestBlocksTheQueue) {
    // A module stuck in its creation is refused with a log line, and the queue moves on.
    Hidden("BusyModule").state = ModuleState::Create;
    Hidden("AModule").isBroken = true;
    // The factory makes an object that is no module, which is reported as an error just like a
    // name without a factory.
    manager.assembly["UI.OtherModule"] = [] { return std::make_shared<engine::Trackable>(); };
    // AModule is asked for twice: the first try throws "broken", the second opens it.
    for (const char* name : {"BusyModule", "UnknownModule", "OtherModule", "AModule", "AModule"}) Open(name);

    EXPECT_EQ(Logged("<BusyModule> is exist! state: Create! openNum:1 break!"), 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("UI.UnknownModule"), HasSubstr("UI.OtherModule"), "broken"));
    EXPECT_TRUE(manager.HasOpen("AModule"));
}

TEST_F(OldUIManagerTest, TheFifthToWaitHasTheThreeLeastOpenedDisposed) {
    const auto wait = [this](const std::string& name, int openCount) {
        Hidden(name).openCount = openCount;
        // Sent twice to show that a module waits only once. Counted twice, the four modules below
        // would exceed the limit too early.
        SendNotice(SystemEvent::WAIT_DISPOSE_MODULE, name);
        SendNotice(SystemEvent::WAIT_DISPOSE_MODULE, name);
    };
    wait("Back", 1);
    // Opening it again takes it off the waiting list. Otherwise the fourth module below would
    // already be the fifth to wait.
    Open("Back");
    for (const int openCount : {5, 2, 4, 1}) wait(fmt::format("M{}", openCount), openCount);
    EXPECT_EQ(Logged("module is dispose"), 0);
    // The fifth to wait triggers the disposal of M1, M2 and M3, and the log names the two left in
    // ascending order of opens.
    wait("M3", 3);
    for (const auto& module : made) {
        EXPECT_EQ(!module->panel, module->moduleName != "Back" && module->openCount <= 3) << module->moduleName;
    }
    EXPECT_EQ(Logged("M4 openCount:4 || M5 openCount:5 || "), 1);

    Hidden("NowModule");
    for (const char* name : {"M4", "NowModule"}) SendNotice(SystemEvent::NOW_DISPOSE_MODULE, name);
    // Three from the waiting list and one more: NowModule goes because its row sets disposeNow,
    // while M4 ignores the request.
    EXPECT_EQ(Logged("module is dispose"), 4);
    EXPECT_EQ(Logged("module is dispose:<NowModule openCount:1> && RemoveUI"), 1);
}

TEST_F(OldUIManagerTest, AResizeCentresTheLayerRoot) {
    const SelfShowing& layers = Hidden("LayerUIModule");
    Open("LayerUIModule");
    SendNotice(SystemEvent::GAME_RESIZE);
    // The panel measures 100 by 200, so this is the centre of a 720 by 1280 area: (720 - 100) / 2
    // = 310 and (1280 - 200) / 2 = 540.
    EXPECT_EQ(layers.panel->Position(), engine::Vector2(310, 540));
}

}  // namespace
}  // namespace dormant
