#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Screen.h"

namespace engine {

/// What happened to a window, apart from input.
enum class WindowEvent : std::uint8_t { FocusLost, FocusGained, CloseRequested };

/// A window with an OpenGL ES 3 context, current on the creating thread for as long as the window lives.
class Window {
public:
    /// An upright, resizable window that fits the desktop. Throws `Error` when there is no display or no GL.
    [[nodiscard]] static std::unique_ptr<Window> Open(const std::string& title);
    /// A surface of exactly this size that needs no display. Throws `Error` when there is no GL.
    [[nodiscard]] static std::unique_ptr<Window> OpenOffscreen(int width, int height);
    ~Window();

    /// Hands the player's input to `Input` and the size to `Screen`, and returns the rest. SIGINT, SIGTERM and SIGHUP
    /// arrive as `CloseRequested`.
    std::vector<WindowEvent> Poll();

    /// The whole drawable surface, in pixels.
    [[nodiscard]] Viewport Surface() const;
    /// The phone-shaped part of the surface.
    [[nodiscard]] Viewport GameArea() const;
    [[nodiscard]] bool IsMinimized() const;
    /// Rows from the top, four bytes (red, green, blue, alpha) to a pixel.
    void SetIcon(int width, int height, std::vector<std::uint8_t> pixels);
    /// Shows what was drawn.
    void Present();

private:
    struct State;
    explicit Window(std::unique_ptr<State> state);

    std::unique_ptr<State> state_;
};

}  // namespace engine
