#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Callback.h"

namespace engine {
class Renderer;
}
namespace engine::ui {
class Component;
}

namespace shell {

/// Saves the screen, or one component, as a JPG file in the player's data folder. A file that cannot be written is
/// passed over in silence, and brings no callback.
class ScreenShotUtl {
public:
    std::string picName = "Tallowmere.jpg";

    /// The renderer must outlive the pictures that are asked for.
    explicit ScreenShotUtl(engine::Renderer& renderer) : renderer_(&renderer) {}

    [[nodiscard]] std::filesystem::path GetPath() const;
    /// The screen as it is now.
    void MadeByScreenCapture() const;
    /// These two wait for the end of the frame.
    void MadeByScreen(engine::Callback<> call = {}) const;
    /// Calls back with false when the data folder does not exist.
    void MadeByComponent(engine::ui::Component& component, engine::Callback<bool> call = {}) const;

private:
    engine::Renderer* renderer_;
};

}  // namespace shell
