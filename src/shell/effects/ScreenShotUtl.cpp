/*
 * Renders the whole screen or a single component, reads the pixels back and writes them to the
 * path from GetPath. MadeByScreenCapture does so at once, while the other two start a task on
 * MonoUtl that first waits for the end of the frame. The path is fixed when the picture is asked
 * for, so a later change of `picName` does not touch a picture that is still waiting.
 */
#include "shell/effects/ScreenShotUtl.h"

#include "engine/core/Instance.h"
#include "engine/core/Task.h"
#include "engine/platform/Files.h"
#include "engine/platform/Screen.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Stage.h"
#include "frame/App.h"
#include "frame/MonoUtl.h"

namespace shell {

using engine::Bitmap;
using engine::Renderer;
using engine::ui::Component;
using std::filesystem::path;

namespace {

// Turns an `engine::Error` from the encoding or the writing into false; other exceptions pass
// through.
bool TryWrite(const Bitmap& picture, const path& file) {
    try {
        engine::WriteFileDurably(file, picture.EncodeJpg());
        return true;
    } catch (const engine::Error&) {
        return false;
    }
}

Bitmap DrawScreen(Renderer& renderer) {
    engine::DrawList overlay;
    engine::Instance<engine::ui::Stage>().Render(overlay);
    const auto& screen = engine::Instance<engine::Screen>();
    renderer.DrawFrame(screen.Width(), screen.Height(), overlay);
    return renderer.ReadPixels();
}

Bitmap DrawComponent(Renderer& renderer, const Component& component) {
    engine::DrawList list;
    component.DrawAlone(list);
    // The casts cut off fractions: a width of 199.6 gives a picture 199 pixels wide.
    renderer.DrawOverlayOnly(static_cast<int>(component.Width()), static_cast<int>(component.Height()), list);
    return renderer.ReadPixels();
}

// The path and the callback are taken by value, so they live in the coroutine's own frame and
// outlast the caller during the wait.
engine::Task<> ShootScreen(Renderer* renderer, path file, engine::Callback<> call) {
    auto frameEnd = engine::EndOfFrame();
    co_await frameEnd;
    if (TryWrite(DrawScreen(*renderer), file)) call();
}

engine::Task<> ShootComponent(Renderer* renderer, engine::Handle<Component> component, path file,
                              engine::Callback<bool> call) {
    auto frameEnd = engine::EndOfFrame();
    co_await frameEnd;
    // Tested after the wait, because the component may be disposed in the meantime; that is
    // reported with false, like a missing folder.
    if (!component || !std::filesystem::is_directory(frame::App::saveDataPath())) {
        call(false);
    } else if (TryWrite(DrawComponent(*renderer, *component), file)) {
        call(true);
    }
}

}  // namespace

path ScreenShotUtl::GetPath() const {
    return frame::App::saveDataPath() / picName;
}

void ScreenShotUtl::MadeByScreenCapture() const {
    TryWrite(DrawScreen(*renderer_), GetPath());
}

void ScreenShotUtl::MadeByScreen(engine::Callback<> call) const {
    engine::StartTask(&frame::MonoUtl::Inst(), ShootScreen(renderer_, GetPath(), std::move(call)));
}

void ScreenShotUtl::MadeByComponent(Component& component, engine::Callback<bool> call) const {
    engine::StartTask(&frame::MonoUtl::Inst(), ShootComponent(renderer_, &component, GetPath(), std::move(call)));
}

}  // namespace shell
