/*
 * Brings up the shell on top of a data test, so that a test can open modules, place widgets and
 * tap them with pointer events. SetUp works in a fixed order: stage, shell registration, binders,
 * the package Common, the UI manager and last the Layer module. Open and Place then put things on
 * the screen through that manager, Tap pushes input and runs frames, and the handlers from Note
 * record their calls in one shared string that the test compares.
 */
#pragma once

#include "battle/driver/BattleFormation.h"
#include "data/proxies/GeneralDataProxy.h"
#include "data/proxies/ItemDataProxy.h"
#include "engine/platform/Input.h"
#include "engine/ui/Package.h"
#include "engine/ui/Stage.h"
#include "frame/App.h"
#include "frame/Names.h"
#include "frame/notices/SystemEvent.h"
#include "shell/ShellModules.h"
#include "shell/common/CommonBinder.h"
#include "shell/messages/Toasts.h"
#include "shell/modules/GameUIManager.h"
#include "support/DataTest.h"
#include "tables/DicManager.h"

namespace test {

/// A new player's game with the UI layers up and the package Common loaded, and no screen open.
class WidgetTest : public DataTest, public frame::INotice {
protected:
    void SetUp() override {
        DataTest::SetUp();
        engine::Instance<engine::Application>().packageFolder = engine::Application::DefaultPackageFolder();
        frame::App::Inst().stage = &GetStage();
        shell::RegisterShell();
        shell::CommonBinder::BindAll();
        engine::ui::Package::Add(frame::PackageName::Common);
        // The result is dropped: the call makes sure that the manager exists before Open sends its
        // first notice.
        shell::GameUIManager::Inst();
        Open(frame::ModuleName::Layer);
    }

    void PlugNeighbours() override {
        data::Neighbours::Inst().toasts = std::make_shared<shell::Toasts>();
        data::Neighbours::Inst().formation = std::make_shared<battle::BattleFormation>();
    }

    engine::ui::Component& Open(const char* module) {
        SendNotice(frame::SystemEvent::OPEN_MODULE, module);
        // The panel is dereferenced right after these two frames, so the module must be up by
        // then.
        RunFrames(2);
        return *shell::GameUIManager::Inst().GetModule(module)->panel;
    }

    /// A new widget in the middle of the screen.
    template <class T>
    static T& Place(shell::ModuleLayerType layer = shell::ModuleLayerType::window) {
        T* widget = T::CreateInstance();
        shell::GameUIManager::Inst().AddToLayer(widget, layer);
        return *widget;
    }

    /// Taps go through the real hit test.
    void Tap(engine::Vector2 pixel) {
        // A frame runs after each event, so press and release arrive in different frames.
        for (const auto& event : {engine::InputEvent::PointerDown(pixel), engine::InputEvent::PointerUp(pixel)}) {
            engine::Instance<engine::Input>().Push(event);
            RunFrames();
        }
    }
    void Tap(const engine::ui::Object* object) { Tap(object->LocalToScreen(object->Size() / 2.0F)); }
    void TapBackdrop() { Tap({4, 4}); }

    /// A handler that appends the word to `heard`.
    auto Note(std::string word) {
        // The handler keeps `this`, so it must not outlive the test. Running Note("a") and then
        // Note("b") leaves "a b " in `heard`, with the trailing space.
        return [this, word = std::move(word)] { heard += word + " "; };
    }

    static data::GeneralPtr Recruit(int generalId) {
        data::GeneralDataProxy::Inst().VisitGeneral(generalId);
        return data::GeneralDataProxy::Inst().GetGeneral(generalId);
    }
    static void Own(tables::ItemID item, int count) {
        auto& bag = data::ItemDataProxy::Inst();
        // Adds the difference, so `count` is the final number: with 3 in the bag, Own(item, 10)
        // adds 7.
        bag.AddItem(item, count - bag.GetItemNum(item));
    }
    static data::ItemPtr Item(tables::ItemID item, int count) { return std::make_shared<data::ItemVo>(item, count); }

    static engine::ui::Stage& GetStage() { return engine::Instance<engine::ui::Stage>(); }
    static const std::vector<engine::ui::Object*>& On(shell::ModuleLayerType layer) {
        return shell::GameUIManager::Inst().GetModuleParent(layer).Children();
    }

    std::string heard;
};

}  // namespace test
