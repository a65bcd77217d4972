/*
 * Checks the order in which nested panels are opened and closed. Each Probe writes its steps to
 * one shared diary, so a single string shows the order across the whole tree.
 */
#include "frame/panels/Panel.h"

#include "engine/ui/Component.h"
#include "support/RuntimeTest.h"

namespace frame {
namespace {

using engine::ui::Component;

class PanelTest : public test::RuntimeTest {
protected:
    // Notes visibility in Startup and Reset, because the outer panel must be hidden while those
    // steps run.
    struct Probe : Component, Panel {
        std::string* diary = nullptr;

        void Note(const std::string& step) const { *diary += Name() + "." + step + " "; }
        void InitPanel(const std::any& args) override { Note(args.has_value() ? "init(x)" : "init"); }
        void RegistNotices(bool isRegist) override { Note(isRegist ? "+n" : "-n"); }
        void RegistListeners(bool isRegist) override { Note(isRegist ? "+l" : "-l"); }
        void Startup() override { Note(IsVisible() ? "start" : "start(unseen)"); }
        void Reset() override { Note(IsVisible() ? "reset" : "reset(unseen)"); }
    };

    Probe* Add(const char* name, Component* parent) {
        auto* probe = engine::ui::Make<Probe>();
        probe->SetName(name);
        probe->diary = &diary;
        parent->AddChild(probe);
        return probe;
    }

    std::string diary;
};

TEST_F(PanelTest, NestedPanelsOpenAndCloseInOrder) {
    Probe* panel = Add("P", engine::ui::Make<Component>());
    // Nests G in C and C in P, since Add returns the new probe.
    Add("G", Add("C", panel));
    auto* plain = engine::ui::Make<Component>();
    panel->AddChild(plain);
    // Its parent is not a panel, so it is not reached and must leave no trace in the diary.
    Add("Skipped", plain);
    panel->SetVisible(false);

    panel->Show(1);
    // Setup runs from the outside in, while Startup runs from the inside out. P turns visible
    // after its own Startup.
    EXPECT_EQ(std::exchange(diary, {}),
              "P.init(x) P.+n P.+l C.init C.+n C.+l G.init G.+n G.+l G.start C.start P.start(unseen) ");
    EXPECT_TRUE(panel->IsVisible());

    panel->HideAndRemoveFromParent();
    // A second call must add no steps to the diary.
    panel->HideAndRemoveFromParent();
    EXPECT_EQ(diary, "P.-n P.-l C.-n C.-l G.-n G.-l G.reset C.reset P.reset(unseen) ");
    EXPECT_EQ(panel->Parent(), nullptr);
}

}  // namespace
}  // namespace frame
