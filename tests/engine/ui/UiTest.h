#pragma once

#include <fmt/format.h>

#include "engine/platform/Input.h"
#include "engine/render/Bitmap.h"
#include "engine/ui/Package.h"
#include "engine/ui/Stage.h"
#include "support/RuntimeTest.h"

namespace engine::ui {

/// Tests of the toolkit on a package "Test" of their own, whose id is "testpack" and whose pictures are "tile"
/// (64 x 32), "panel" (nine-sliced) and "fire_0" to "fire_3".
class UiTest : public test::RuntimeTest {
protected:
    UiTest() { MountShippedPackage(); }  // For the font.

    static void Load(const std::string& items) {
        Package::Remove("Test");
        Package::Add("Test",
                     [items](const std::string& name, const std::string& extension) -> std::optional<std::string> {
                         if (name == "Test_layout") return "<package id='testpack'>" + items + "</package>";
                         if (name == "Test_images") return kPictures;
                         if (extension == ".png") return Bitmap(64, 32).EncodePng();
                         return std::nullopt;
                     });
    }

    /// Puts a full-screen component of these children on the stage.
    static Component& Show(const std::string& children, const std::string& otherItems = "") {
        Load("<component name='Main'>" + children + "</component>" + otherItems);
        auto& main = Package::CreateObject("Test", "Main")->Cast<Component>();
        GetStage().AddChild(&main);
        return main;
    }

    static Stage& GetStage() { return Instance<Stage>(); }

    void Send(const InputEvent& event) {
        Instance<Input>().Push(event);
        RunFrames();
    }
    void Drag(Vector2 from, Vector2 to) {
        Send(InputEvent::PointerDown(from));
        Send(InputEvent::PointerMove(to));
        Send(InputEvent::PointerUp(to));
    }
    void Tap(Vector2 pixel) { Drag(pixel, pixel); }
    void Tap(const Object& object) { Tap(object.LocalToScreen(object.Size() / 2.0F)); }

    /// A handler that appends the word to `heard`.
    auto Note(std::string word) {
        return [this, word = std::move(word)] { heard += word + " "; };
    }

    std::string heard;

private:
    static constexpr const char* kPictures = R"([
        {"name": "tile", "width": 64, "height": 32}, {"name": "panel", "width": 64, "height": 32, "slice": [8, 8, 8, 8]},
        {"name": "fire_0", "width": 8, "height": 8}, {"name": "fire_1", "width": 8, "height": 8},
        {"name": "fire_2", "width": 8, "height": 8}, {"name": "fire_3", "width": 8, "height": 8}])";
};

}  // namespace engine::ui

namespace engine {

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << fmt::format("{} x {} at ({}, {})", rect.width, rect.height, rect.x, rect.y);
}

}  // namespace engine
