#pragma once

#include <string_view>
#include <vector>

#include "app/Wiring.h"
#include "data/proxies/FightDataProxy.h"
#include "data/proxies/GeneralDataProxy.h"
#include "data/proxies/GuideDataProxy.h"
#include "data/proxies/PlayerDataProxy.h"
#include "engine/platform/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Stage.h"
#include "frame/Names.h"
#include "frame/notices/INotice.h"
#include "support/DataTest.h"

namespace test {

/// The whole game but its launcher. A test shapes the player's data, and then calls `EnterGame`.
class ScreenTest : public DataTest, public frame::INotice {
protected:
    void PlugNeighbours() override { app::WireLayers(); }

    /// Gives the new player a name and general 1, and skips the tutorial.
    static void MakeRole() {
        data::PlayerDataProxy::Inst().SetPlayerName("Tester");
        data::GeneralDataProxy::Inst().VisitGeneral(1);
        data::GeneralDataProxy::Inst().SelectFirstGeneral(1);
        data::GuideDataProxy::Inst().SkipGuide();
    }

    /// Boots, and waits until the loading bar has gone.
    void EnterGame() {
        engine::Instance<engine::Scenes>().Load(frame::SceneName::Loading);
        RunSeconds(1.5F);
    }

    /// Every object of that class that shows.
    template <class T>
    static std::vector<T*> AllShown(const engine::ui::Component& parent = engine::Instance<engine::ui::Stage>()) {
        std::vector<T*> found;
        for (engine::ui::Object* child : parent.Children()) {
            if (!child->IsDisplayed()) continue;
            if (auto* match = child->As<T>()) found.push_back(match);
            if (const auto* inner = child->As<engine::ui::Component>()) {
                for (T* match : AllShown<T>(*inner)) found.push_back(match);
            }
        }
        return found;
    }

    template <class T>
    static bool Shows() {
        return !AllShown<T>().empty();
    }

    /// Throws unless exactly one shows.
    template <class T>
    static T& Shown() {
        const std::vector<T*> found = AllShown<T>();
        if (found.size() != 1) throw engine::Error("{} objects of {} show.", found.size(), typeid(T).name());
        return *found.front();
    }

    /// A finger on that pixel, whatever lies there.
    void Tap(engine::Vector2 pixel) {
        engine::Instance<engine::Input>().Push(engine::InputEvent::PointerDown(pixel));
        RunFrames();
        engine::Instance<engine::Input>().Push(engine::InputEvent::PointerUp(pixel));
        RunFrames();
    }
    void Tap(const engine::ui::Object* object) { Tap(object->LocalToScreen(object->Size() / 2.0F)); }
};

}  // namespace test
