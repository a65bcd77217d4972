/*
 * Opens an SDL window or an offscreen surface with an OpenGL ES 3 context, and turns SDL's events
 * into the engine's input. Both ways of opening build a `State`, whose construction starts SDL's
 * video subsystem, so the hints that choose a driver have to be set before it. `Poll` passes the
 * game's wish for text on to SDL, drains the event queue into the shared `Input`, and then gives
 * the shared `Screen` the current size. Pointer positions reach `Input` in pixels from the game
 * area's top left corner, whichever unit SDL reports them in.
 */
#include "engine/platform/Window.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Error.h"
#include "engine/core/Instance.h"
#include "engine/platform/Input.h"

namespace {
// Set by `State::Create` before it asks for a context. It is a global because the leak checker's
// hook runs at exit and has no window to ask.
bool usedGl = false;
}

#ifdef __SANITIZE_ADDRESS__
/// The leak checker asks this at exit. Mesa never frees what it allocates for a context, so a run that made one is
/// excused.
extern "C" int __lsan_is_turned_off() {
    return usedGl ? 1 : 0;
}
#endif

namespace engine {

namespace {

constexpr int kFullHeight = 1280;
constexpr int kMinimumHeight = 320;
/// The share of the desktop's height that the window takes at most; the rest is for its title bar.
constexpr float kDesktopShare = 0.9F;

// Integer division rounds down: 1280 gives 720 and 320 gives 180, while a height that is a
// multiple of 16 loses nothing.
constexpr int UprightWidth(int height) {
    return height * 9 / 16;
}

// Goes by the symbol that the keyboard layout gives a key, not by the key's place on the board.
// `OnInput` drops what comes back as `Key::None`.
Key KeyOf(const SDL_Keysym& key) {
    switch (key.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_w: return Key::W;
        case SDLK_a: return Key::A;
        case SDLK_s: return Key::S;
        case SDLK_d: return Key::D;
        default: return Key::None;
    }
}

/// With no display SDL falls back on drivers that show nothing; only someone who asked for one wants that.
bool IsUnwantedBlindDriver() {
    // SDL returns null here while video is not running, and a `string_view` must not be made from
    // null, so `Open` tests `videoStarted` before it calls this.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // `SDL_GetHint` also sees the environment variable, so a run with SDL_VIDEODRIVER=dummy has
    // asked for that driver and keeps it.
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && (asked == nullptr || driver != asked);
}

/// Without a runtime folder the Wayland client cannot reach a compositor, and says so on standard error beside the
/// game's own sentence. Then the other drivers are tried in their usual order.
void SkipUnreachableWayland() {
    // A driver that was chosen explicitly stays chosen, and with a runtime folder Wayland can be
    // tried as usual.
    if (SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr || std::getenv("XDG_RUNTIME_DIR") != nullptr) return;
    const char* display = std::getenv("WAYLAND_DISPLAY");
    // An inherited socket or an absolute path leads to the compositor without the runtime folder.
    if (std::getenv("WAYLAND_SOCKET") != nullptr || (display != nullptr && display[0] == '/')) return;
    std::string others;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string_view driver = SDL_GetVideoDriver(i);
        // Keeps SDL's order: x11, wayland, offscreen becomes "x11,offscreen".
        if (driver != "wayland") others.append(others.empty() ? "" : ",").append(driver);
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, others.c_str());
}

// A usable height of 1080 gives 972 after the share is taken, then 960 after rounding, and so a
// window of 540 x 960. When SDL cannot tell the desktop's size, the full height is used.
int HeightForDesktop() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kFullHeight;
    const int height =
        std::clamp(static_cast<int>(static_cast<float>(desktop.h) * kDesktopShare), kMinimumHeight, kFullHeight);
    // A multiple of 16 makes the 9:16 width exact. Both limits are multiples of 16 themselves, so
    // rounding down cannot leave the range.
    return height - height % 16;
}

}  // namespace

// Owns the video subsystem, the window and the context. When `Create` throws, the opener's
// `unique_ptr` destroys this object, which releases whatever had been made by then.
struct Window::State {
    // A failed start is remembered, not thrown, so that the destructor stops only a subsystem that
    // did start and the openers can choose their own message.
    bool videoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    /// The finger that is the pointer.
    std::optional<SDL_FingerID> finger;

    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    // Undoes the steps in reverse: the context needs its window, and the window needs the video
    // subsystem. Each is tested because creation may have stopped halfway.
    ~State() {
        if (context != nullptr) SDL_GL_DeleteContext(context);
        if (window != nullptr) SDL_DestroyWindow(window);
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // The attributes come before the window because SDL picks the window's pixel format from them
    // when it creates it.
    void Create(const std::string& title, int width, int height, Uint32 flags) {
        // A software renderer frees and takes back its buffers every frame: handed back to the system each time, they
        // make it up to four times slower.
        mallopt(M_TRIM_THRESHOLD, 1 << 30);
        usedGl = true;
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
            SDL_GL_SetAttribute(channel, 8);
        }
        // The window's own surface asks for no depth buffer. The number is a minimum, so a driver
        // may still supply one.
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        if (videoStarted) {
            window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                      flags | SDL_WINDOW_OPENGL);
        }
        if (window != nullptr) context = SDL_GL_CreateContext(window);
        // One test covers three failures: video that did not start, no window, and no context, as
        // each leaves `context` null.
        if (context == nullptr) {
            throw Error("The game needs OpenGL ES 3, which is not available here ({}).", SDL_GetError());
        }
    }

    [[nodiscard]] Viewport Surface() const {
        Viewport surface;
        SDL_GL_GetDrawableSize(window, &surface.width, &surface.height);
        return surface;
    }

    // Worked out from the drawable size at each call, so there is no stored copy to go stale when
    // the window is resized.
    [[nodiscard]] Viewport GameArea() const {
        const Viewport surface = Surface();
        return FitPhoneShape(surface.width, surface.height);
    }

    [[nodiscard]] Vector2 SurfaceSize() const { return {Surface().width, Surface().height}; }
    [[nodiscard]] Vector2 GameOrigin() const { return {GameArea().x, GameArea().y}; }

    /// Pixels to a window unit: more than one on a high-density display.
    [[nodiscard]] Vector2 Density() const {
        int width = 1;
        int height = 1;
        SDL_GetWindowSize(window, &width, &height);
        return SurfaceSize() / Vector2(width, height);
    }

    // SDL gives the mouse in window units. With a density of 2 and a game area that starts at
    // (100, 0), the mouse at (80, 50) becomes (160, 100) and then (60, 100).
    [[nodiscard]] Vector2 MouseToScreen(int x, int y) const { return Vector2(x, y) * Density() - GameOrigin(); }

    void OnMouseButton(const SDL_MouseButtonEvent& button, Input& input) const {
        if (button.button != SDL_BUTTON_LEFT) return;
        const Vector2 at = MouseToScreen(button.x, button.y);
        // A release counts wherever it happens, so a drag that ends beside the game area does not
        // leave the pointer down. A press counts only inside it.
        if (button.state == SDL_RELEASED) {
            input.Push(InputEvent::PointerUp(at));
        } else if (at.x >= 0 && at.y >= 0 && at.x < static_cast<float>(GameArea().width) &&
                   at.y < static_cast<float>(GameArea().height)) {
            input.Push(InputEvent::PointerDown(at));
        }
    }

    void OnFinger(const SDL_TouchFingerEvent& touch, Input& input) {
        // Indirect devices such as touchpads do not report places on the screen, so their fingers
        // are left out.
        if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
        // SDL gives a touch as a fraction of the window, so 0.5 on a surface 1080 pixels wide is
        // pixel 540 before the origin is taken off.
        const Vector2 at = Vector2(touch.x, touch.y) * SurfaceSize() - GameOrigin();
        if (touch.type == SDL_FINGERDOWN) {
            if (finger && !input.MultiTouch()) return;
            // The new finger takes over: the old one is lifted where the pointer was last, so
            // `Input` sees an up before the next down. Later events of the old finger no longer
            // match `finger` and are dropped.
            if (finger) input.Push(InputEvent::PointerUp(input.PointerPosition()));
            finger = touch.fingerId;
            input.Push(InputEvent::PointerDown(at));
        } else if (finger == touch.fingerId) {
            // The reset has to come first, as the next line tells a move from a lift by whether
            // `finger` is still set.
            if (touch.type == SDL_FINGERUP) finger.reset();
            input.Push(finger ? InputEvent::PointerMove(at) : InputEvent::PointerUp(at));
        }
    }

    void OnInput(const SDL_Event& event, Input& input) {
        switch (event.type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: OnMouseButton(event.button, input); break;
            case SDL_MOUSEMOTION:
                input.Push(InputEvent::PointerMove(MouseToScreen(event.motion.x, event.motion.y)));
                break;
            case SDL_MOUSEWHEEL: input.Push(InputEvent::Wheel(event.wheel.preciseY)); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: OnFinger(event.tfinger, input); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Repeats of a held key arrive as `SDL_KEYDOWN` too and are passed on as further
                // `KeyDown` events.
                if (const Key key = KeyOf(event.key.keysym); key != Key::None) {
                    input.Push(event.type == SDL_KEYDOWN ? InputEvent::KeyDown(key) : InputEvent::KeyUp(key));
                }
                break;
            case SDL_TEXTINPUT: input.Push(InputEvent::Text(event.text.text)); break;
            case SDL_TEXTEDITING: input.Push(InputEvent::Composition(event.edit.text)); break;
            default: break;
        }
    }

    // Acts only when the wish and SDL's state differ, so calling it at every poll does not restart
    // text input.
    void FollowTextRequest(const Input& input) const {
        if (input.WantsText() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
        if (!input.WantsText()) {
            SDL_StopTextInput();
            return;
        }
        const Rect field = input.TextField();
        // The reverse of `MouseToScreen`, since SDL wants window units: with an origin of 100 and
        // a density of 2, a field at x = 60 lies at (60 + 100) / 2 = 80.
        const Vector2 corner = (Vector2(field.x, field.y) + GameOrigin()) / Density();
        const Vector2 size = Vector2(field.width, field.height) / Density();
        SDL_Rect area{static_cast<int>(corner.x), static_cast<int>(corner.y), static_cast<int>(size.x),
                      static_cast<int>(size.y)};
        // The place is set before input starts, so that an input method or a screen keyboard knows
        // it from the beginning.
        SDL_SetTextInputRect(&area);
        SDL_StartTextInput();
    }
};

std::unique_ptr<Window> Window::Open(const std::string& title) {
    // SDL would otherwise make mouse events out of touches as well, and one finger would reach
    // `Input` by both `OnFinger` and `OnMouseButton`.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also arrives as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SkipUnreachableWayland();
    auto state = std::make_unique<State>();
    if (!state->videoStarted || IsUnwantedBlindDriver()) throw Error("There is no display to open a window on.");
    // SDL turns SIGTERM into a request to close; losing the terminal is to save the game in the same way.
    std::signal(SIGHUP, [](int) { std::raise(SIGTERM); });
    // Ctrl-C also ends whatever reads the log; one more line must not kill the game before it has saved.
    std::signal(SIGPIPE, SIG_IGN);
    const int height = HeightForDesktop();
    state->Create(title, UprightWidth(height), height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(state->window, UprightWidth(kMinimumHeight), kMinimumHeight);
    SDL_GL_SetSwapInterval(1);
    // `Screen` has a size from here on, before the first `Poll`.
    Instance<Screen>().Resize(state->GameArea().width, state->GameArea().height);
    return std::unique_ptr<Window>(new Window(std::move(state)));
}

std::unique_ptr<Window> Window::OpenOffscreen(int width, int height) {
    // The override priority wins even over a driver set in the environment, which an ordinary hint
    // would give way to.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody polls this surface, so a signal turned into an event would be lost.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    auto state = std::make_unique<State>();
    // With no flags there is neither resizing nor high-density scaling, so the surface keeps the
    // size asked for. Unlike `Open`, this leaves `Screen` as it is.
    state->Create("", width, height, 0);
    return std::unique_ptr<Window>(new Window(std::move(state)));
}

Window::Window(std::unique_ptr<State> state) : state_(std::move(state)) {}

// Defined here because `State` is incomplete in the header, and `unique_ptr` needs the whole type
// to delete it.
Window::~Window() = default;

std::vector<WindowEvent> Window::Poll() {
    auto& input = Instance<Input>();
    state_->FollowTextRequest(input);
    std::vector<WindowEvent> happened;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) {
            happened.push_back(WindowEvent::CloseRequested);
        } else if (event.type != SDL_WINDOWEVENT) {
            state_->OnInput(event, input);
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            happened.push_back(WindowEvent::FocusLost);
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            happened.push_back(WindowEvent::FocusGained);
        }
    }
    // Resize events have no branch above; the size is read afresh after the queue is empty, which
    // covers any number of them.
    const Viewport area = GameArea();
    Instance<Screen>().Resize(area.width, area.height);
    return happened;
}

Viewport Window::Surface() const {
    return state_->Surface();
}

Viewport Window::GameArea() const {
    return state_->GameArea();
}

bool Window::IsMinimized() const {
    return (SDL_GetWindowFlags(state_->window) & SDL_WINDOW_MINIMIZED) != 0;
}

// SDL's surface borrows `pixels` without copying them, and the window takes its own copy of the
// icon, so both the surface and the vector may go at the end.
void Window::SetIcon(int width, int height, std::vector<std::uint8_t> pixels) {
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(state_->window, icon);
    SDL_FreeSurface(icon);
}

void Window::Present() {
    SDL_GL_SwapWindow(state_->window);
}

}  // namespace engine
