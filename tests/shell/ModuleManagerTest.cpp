/*
 * Drives the UI module manager through open and close notices and checks which panels, masks and
 * layers they leave behind. A test calls Start with its own table rows, which boots the shell,
 * registers five small modules and opens the layers; it then sends notices and runs the frames
 * itself. The modules share one panel class, which can run a planned action while it starts up or
 * resets, so a test can act from inside an open or a close.
 */
#include "engine/ui/Package.h"
#include "engine/ui/Stage.h"
#include "frame/Names.h"
#include "frame/panels/Panel.h"
#include "shell/ShellModules.h"
#include "shell/modules/CWindow.h"
#include "shell/modules/GameUIManager.h"
#include "shell/modules/ModuleEffectUtl.h"
#include "shell/modules/ModuleRegistry.h"
#include "shell/modules/SCModule.h"
#include "support/RuntimeTest.h"
#include "support/TestTables.h"

namespace shell {
namespace {

using engine::ui::Package;
using testing::ElementsAre;
using testing::HasSubstr;
namespace SystemEvent = frame::SystemEvent;

struct AModule : CModule {};
struct BModule : CModule {};
struct CcModule : CModule {};
struct PopModule : CWindow {};
struct BrokenModule : CModule {};

/// What the next panel does while it starts up, and while it is hidden.
struct NextStartup : engine::Callback<> {};
struct NextReset : engine::Callback<> {};

struct TestPanel : engine::ui::Component, frame::Panel {
    // Registrations minus removals: 1 while the panel is open and 0 once it is hidden. Registering
    // twice in a row would give 2.
    int listeners = 0;
    void RegistListeners(bool isRegist) override { listeners += isRegist ? 1 : -1; }
    // The exchange empties the slot before the action runs, so the action runs once, for whichever
    // panel starts next, and is gone even if it throws. Otherwise the panels after it would throw
    // too.
    void Startup() override { std::exchange(engine::Instance<NextStartup>(), {})(); }
    void Reset() override { std::exchange(engine::Instance<NextReset>(), {})(); }
};

struct NoBinder {
    static void BindAll() {}
};

class ModuleManagerTest : public test::RuntimeTest, public frame::INotice {
protected:
    /// Boots the layers, with these further rows in the module table.
    void Start(std::string_view rows) {
        test::LoadShippedTables({test::Patch<tables::ModuleDicTable>(rows)});
        RegisterShell();
        Define<AModule>("A");
        Define<BModule>("B");
        Define<CcModule>("Cc");
        Define<PopModule>("Pop");
        Define<BrokenModule>("Broken", "<graph wrong='1'/>");
        Open({frame::ModuleName::Layer});
    }

    template <class Module>
    static void Define(const std::string& package, const std::string& children = "<button name='btn_Close'/>") {
        ModuleRegistry::Inst().Add<Module, NoBinder>();
        CModule::Regist<TestPanel>(package, package + "Main");
        // The id comes out at exactly eight characters: "A" is padded to "A_______" and
        // "VersionCheck" is cut to "VersionC".
        const auto layout = fmt::format("<package id='{0:_<8.8}'><component name='{0}Main'>{1}</component></package>",
                                        package, children);
        // Captures by copy, because the layout is a local of Define and the loader can outlive
        // this call.
        Package::Add(package, [=](const std::string& name, const std::string&) {
            return name.ends_with("_layout") ? std::optional(layout) : std::nullopt;
        });
    }

    // Sends the opens together before a frame runs, so that they wait in line, and then gives them
    // one frame apiece: five names run five frames.
    void Open(std::initializer_list<const char*> modules) {
        for (const char* module : modules) SendNotice(SystemEvent::OPEN_MODULE, module);
        RunFrames(static_cast<int>(modules.size()));
    }
    static void Close(const char* module) { SendNotice(SystemEvent::CLOSE_MODULE, module); }
    static void AtNextStartup(const engine::Callback<>& action) { engine::Instance<NextStartup>() = {action}; }
    static void AtNextReset(const engine::Callback<>& action) { engine::Instance<NextReset>() = {action}; }

    TestPanel& PanelOf(const char* module) const { return manager.GetModule(module)->panel->Cast<TestPanel>(); }
    // Directly under means one index lower in the window layer: a mask at 3 is under a panel at 4,
    // but not under one at 5.
    [[nodiscard]] bool IsMaskUnder(const char* module) const {
        return manager.moduleMask->IsShown() && manager.windowLayer->IndexOf(manager.moduleMask.Get()) + 1 ==
                                                    manager.windowLayer->IndexOf(&PanelOf(module));
    }

    GameUIManager& manager = GameUIManager::Inst();
};

TEST_F(ModuleManagerTest, AFirstOpenTakesAFrameBehindTheTopMaskAndASecondNone) {
    Start(R"([{"id": "a", "moduleName": "AModule", "layer": 1}])");
    SendNotice(SystemEvent::OPEN_MODULE, "AModule");
    EXPECT_FALSE(manager.HasOpen("AModule"));
    EXPECT_EQ(engine::Instance<engine::ui::Stage>().ObjectAt({5, 5}), manager.topMask.Get());
    RunFrames();
    EXPECT_FALSE(manager.topMask->IsVisible());
    TestPanel& panel = PanelOf("AModule");
    EXPECT_EQ(panel.Parent(), manager.sceneLayer.Get());

    panel.FindChild("btn_Close")->FireClick();
    EXPECT_FALSE(panel.IsVisible() || panel.listeners != 0);

    // No frame is run after this: the panel already exists, so the open must be finished when
    // SendNotice returns.
    SendNotice(SystemEvent::OPEN_MODULE_TAG_ARGS, "AModule", "tag", std::any(7));
    EXPECT_TRUE(panel.IsShown() && panel.listeners == 1);
    EXPECT_EQ(manager.GetModule("AModule")->argsTag, "tag");
    EXPECT_EQ(manager.GetModule("AModule")->openCount, 2);
}

TEST_F(ModuleManagerTest, OpeningTwiceTogglesOnlyWithAutoCloseAndGroupsExcludeOneAnother) {
    Start(
        R"([{"id": "a", "moduleName": "AModule", "closeGroup": 9}, {"id": "b", "moduleName": "BModule", "closeGroup": 9},
              {"id": "c", "moduleName": "CcModule", "autoClose": true}])");
    // BModule closes AModule, as both rows have closeGroup 9. The second BModule leaves it open,
    // since its row has no autoClose, while the second CcModule closes it.
    Open({"AModule", "BModule", "BModule", "CcModule", "CcModule"});
    EXPECT_FALSE(manager.HasOpen("AModule"));
    EXPECT_TRUE(manager.HasOpen("BModule"));
    EXPECT_EQ(manager.GetModule("CcModule")->state, ModuleState::HideComplete);
}

TEST_F(ModuleManagerTest, AModuleClosedWhileItOpensEndsHiddenAndBlocksNothing) {
    Start("[]");
    SendNotice(SystemEvent::OPEN_MODULE, "AModule");
    SendNotice(SystemEvent::OPEN_MODULE, "AModule");
    Close("AModule");
    RunFrames();
    // This close comes from inside BModule's own Startup, in the middle of its open. CcModule
    // waits behind it and shows that the line still moves on.
    AtNextStartup([] { Close("BModule"); });
    Open({"BModule", "CcModule"});

    for (const char* closed : {"AModule", "BModule"}) {
        EXPECT_FALSE(PanelOf(closed).IsVisible() || PanelOf(closed).listeners != 0) << closed;
    }
    EXPECT_TRUE(manager.HasOpen("CcModule"));
    EXPECT_FALSE(manager.topMask->IsVisible());
}

TEST_F(ModuleManagerTest, AnOpenThatAModuleAsksForWhileItHidesStandsUnlessItWaitsBehindAnother) {
    Start("[]");
    Open({"AModule"});
    // Reset runs during Close, so AModule asks to be opened while it is still hiding. The check
    // that follows runs no frame first.
    AtNextReset([] { SendNotice(SystemEvent::OPEN_MODULE, "AModule"); });
    Close("AModule");
    EXPECT_TRUE(manager.HasOpen("AModule"));

    // BModule is now waiting for its frame when Reset makes the same request, and this time
    // AModule must end up closed with nothing left in line.
    SendNotice(SystemEvent::OPEN_MODULE, "BModule");
    AtNextReset([] { SendNotice(SystemEvent::OPEN_MODULE, "AModule"); });
    Close("AModule");
    RunFrames(2);
    EXPECT_TRUE(manager.HasOpen("BModule"));
    EXPECT_FALSE(manager.HasOpen("AModule"));
    EXPECT_TRUE(manager.IsIdle());
}

TEST_F(ModuleManagerTest, AModuleThatFailsBlocksNothing) {
    Start(R"([{"id": "b", "moduleName": "BModule", "layer": 2, "hasModal": true}])");
    // The first panel to start takes this action. BrokenModule gets no panel, so that is
    // BModule's.
    AtNextStartup([] { throw engine::Error("no start"); });
    Open({"Nameless", "UnknownModule", "BrokenModule", "BModule", "AModule"});

    // One error for each of the first two names, two for BrokenModule (its layout, then the lack
    // of a panel) and one from BModule's Startup.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nameless"), HasSubstr("UnknownModule"), HasSubstr("wrong"),
                                          HasSubstr("no panel"), "no start"));
    EXPECT_TRUE(manager.HasOpen("AModule"));
    EXPECT_FALSE(manager.topMask->IsVisible() || manager.moduleMask->IsVisible());
    Open({"BModule"});
    EXPECT_TRUE(manager.HasOpen("BModule"));
}

TEST_F(ModuleManagerTest, TheMaskLiesDirectlyUnderTheLastCreatedModalWindow) {
    Start(R"([{"id": "a", "moduleName": "AModule", "layer": 2, "hasModal": true, "modalAlpha": 60},
              {"id": "b", "moduleName": "BModule", "layer": 2, "hasModal": true},
              {"id": "c", "moduleName": "CcModule", "layer": 3}])");
    Open({"PopModule", "CcModule"});
    // A component without a module sits among the windows, so the mask's index cannot be found by
    // counting modules.
    manager.AddToLayer(engine::ui::Make<engine::ui::Component>(), ModuleLayerType::window);
    Open({"AModule", "BModule"});
    EXPECT_TRUE(IsMaskUnder("BModule"));
    Close("BModule");
    // The mask drops to the modal window that remains and takes its alpha: modalAlpha 60 gives
    // 0.6.
    EXPECT_TRUE(IsMaskUnder("AModule"));
    EXPECT_FLOAT_EQ(manager.moduleMask->Alpha(), 0.6F);

    SendNotice(SystemEvent::CLOSE_ALL_WINDOW);
    EXPECT_FALSE(manager.moduleMask->IsVisible() || manager.HasOpen("AModule"));
    EXPECT_TRUE(manager.HasOpen("CcModule"));
}

TEST_F(ModuleManagerTest, TheThirdModuleThatWaitsDisposesAllThree) {
    Start(R"([{"id": "a", "moduleName": "AModule", "isDispose": true}])");
    Open({"AModule", "BModule", "CcModule"});
    // A Handle can still be tested once the panel is destroyed, where a plain reference would
    // dangle.
    const engine::Handle<TestPanel> panel = &PanelOf("AModule");
    Close("AModule");
    Close("BModule");
    EXPECT_TRUE(panel);
    Close("CcModule");
    EXPECT_FALSE(panel || manager.GetModule("BModule") || manager.GetModule("CcModule"));
}

TEST_F(ModuleManagerTest, AnOpenThatWaitsForAHidingModuleMakesANewOneWhenThatIsDisposed) {
    Start(R"([{"id": "p", "moduleName": "PopModule", "isDispose": true, "disposeNow": true}])");
    Open({"PopModule"});
    RunSeconds(0.5F);
    const engine::Handle<TestPanel> first = &PanelOf("PopModule");
    Close("PopModule");
    Open({"PopModule"});
    // The frame that Open ran is not enough to end the hiding effect, so the new open is still
    // waiting.
    EXPECT_EQ(manager.GetModule("PopModule")->state, ModuleState::HideEffect);

    RunSeconds(1);
    EXPECT_FALSE(first);
    EXPECT_TRUE(PanelOf("PopModule").IsShown());
    EXPECT_EQ(PanelOf("PopModule").Scale(), engine::Vector2(1));
}

TEST_F(ModuleManagerTest, ACloseCancelsAnOpenThatWaitsForAHidingModule) {
    Start(R"([{"id": "p", "moduleName": "PopModule"}])");
    Open({"PopModule"});
    Close("PopModule");
    Open({"PopModule", "AModule"});
    // Withdraws the open that waits for the hiding to end. AModule was sent after that open and
    // must not be held up by it.
    Close("PopModule");
    RunSeconds(1);
    EXPECT_FALSE(manager.HasOpen("PopModule"));
    EXPECT_TRUE(manager.HasOpen("AModule"));
}

TEST_F(ModuleManagerTest, AModuleWithoutAManagerShowsItselfAndMayBorrowATransition) {
    Start("[]");
    struct VersionCheckModule : SCModule {};
    Define<VersionCheckModule>("VersionCheck", R"(<graph name="target"/>
        <transition name="t_Grow"><tween target="target" time="0.2" scale="1 2"/></transition>)");
    ModuleRegistry::Inst().AddBinder("Game.UI.VersionCheck.VersionCheckBinder", &NoBinder::BindAll);
    VersionCheckModule module;
    module.moduleName = "VersionCheckModule";
    module.CreateUI({});
    RunFrames();
    ASSERT_TRUE(GameUIManager::HasOpen(&module));
    EXPECT_EQ(module.panel->Parent(), &engine::Instance<engine::ui::Stage>());

    int ends = 0;
    ModuleEffectUtl effects;
    effects.panelShowTransition = module.panel->GetTransition("t_Grow");
    effects.ShowPanelByScale(*module.panel, [&] { ++ends; });
    // The hide follows before a frame has run, and both callbacks add to one counter, so 1 means
    // that just one of them was called. t_Grow lasts 0.2 s, so it is over within 0.3 s and leaves
    // scale 2.
    effects.HidePanelByScale(*module.panel, [&] { ++ends; });
    RunSeconds(0.3F);
    EXPECT_EQ(module.panel->Scale(), engine::Vector2(2));
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace shell
