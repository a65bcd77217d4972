/*
 * Runs the game without a window, on simulated time. Input goes through `Send`, which runs a frame
 * for each event; each frame moves the clock, steps the game and throws the first error that was
 * logged. The data folder, the clock and the seed outlast a launch, so a game can be quit or
 * killed and launched again on its own save. `Launch` must come before input, frames and drawing.
 */
#include "drive/Session.h"

#include <cstdlib>

#include "drive/Arguments.h"
#include "engine/core/Instance.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"

namespace drive {

using engine::InputEvent;
using engine::Instance;
using engine::Vector2;

namespace {

constexpr int kDragFrames = 12;
/// The finger rests before it lifts, so that a list stays where it was dragged to.
constexpr float kDragRestSeconds = 0.2F;

std::filesystem::path MakeFreshFolder() {
    // `mkdtemp` writes the chosen name over the X's, so it needs a buffer of our own.
    std::string pattern = std::filesystem::temp_directory_path() / "varantis-drive-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) throw engine::Error("no temporary folder could be made");
    return pattern;
}

/// Ten in the morning, on a day of 2025.
std::chrono::system_clock::time_point DateOf(std::uint64_t seed) {
    using namespace std::chrono;
    // The remainder keeps the date within 2025, which has 365 days: seed 1 gives 2 January, seed
    // 365 gives 1 January.
    return sys_days(2025y / January / 1) + days(seed % 365) + 10h;
}

}  // namespace

// The dice take the complement of the seed, so that they follow from it without starting from the
// same number as the game. `gameOptions_` has to be initialised before `dice_` and `startDate_`,
// which read it.
Session::Session(const Options& options)
    : gameOptions_{options.dataFolder, options.seed.value_or(1), options.debug},
      ownsDataFolder_(options.dataFolder.empty()),
      screen_(ParseSize(options.size.value_or("720x1280"))),
      dice_(~gameOptions_.seed),
      startDate_(DateOf(gameOptions_.seed)),
      drawsEveryFrame_(options.draw) {
    if (ownsDataFolder_) gameOptions_.dataFolder = MakeFreshFolder();
}

Session::~Session() {
    // The game goes before its folder does. Removal reports to an error code, as a destructor must
    // not throw.
    Kill();
    std::error_code ignored;
    if (ownsDataFolder_) std::filesystem::remove_all(DataFolder(), ignored);
}

void Session::Launch() {
    if (game_) return;
    lapStart_ = std::chrono::steady_clock::now();
    lapFrames_ = 0;
    game_.emplace(gameOptions_);
    ++gameOptions_.seed;  // The next launch is not to roll the same numbers again.
    // Size, clock and error hook are set before `Start`, so that they already hold while the game
    // boots.
    Instance<engine::Screen>().Resize(screen_.width, screen_.height);
    Instance<engine::Time>().wallClock = [this] {
        return startDate_ + std::chrono::duration_cast<std::chrono::system_clock::duration>(elapsed_);
    };
    Instance<engine::Log>().onUnhandledError.Add([this](const std::string& message) {
        if (!firstError_) firstError_ = message;
    });
    game_->Start();
    Frame();
}

void Session::Quit() {
    if (game_) game_->Quit();
    Kill();
    // Thrown last, so that errors from quitting count too and the game is already gone.
    ThrowFirstError();
}

void Session::Kill() {
    // The renderer goes while the game it drew still exists; the surface stays for the next
    // launch.
    renderer_.reset();
    game_.reset();
}

void Session::Frame() {
    PassTime(kFrame);
    game_->Step(kFrame);
    ++lapFrames_;
    if (drawsEveryFrame_) Draw();
    ThrowFirstError();
}

void Session::Wait(float seconds) {
    // Rounds to whole frames, so a wait of less than half a frame runs none.
    for (auto frames = std::llround(seconds / kFrame); frames > 0; --frames) Frame();
}

void Session::Send(InputEvent event) {
    Instance<engine::Input>().Push(std::move(event));
    Frame();
}

void Session::Tap(Vector2 point) {
    Send(InputEvent::PointerDown(point));
    Send(InputEvent::PointerUp(point));
}

void Session::Drag(Vector2 from, Vector2 to) {
    Send(InputEvent::PointerDown(from));
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        // From x 100 to 220 the finger moves by 10 a frame, and the twelfth move lands on the end.
        Send(InputEvent::PointerMove(glm::mix(from, to, static_cast<float>(frame) / kDragFrames)));
    }
    Wait(kDragRestSeconds);
    Send(InputEvent::PointerUp(to));
}

void Session::Blur() {
    game_->SetFocus(false);
    // Out of focus, a frame runs only if the game still wants one.
    if (game_->WantsFrames()) Frame();
    game_->SetFocus(true);
    ThrowFirstError();
}

void Session::Draw() {
    // Made on first use, so a run that never draws opens no surface.
    if (!surface_) surface_ = engine::Window::OpenOffscreen(screen_.width, screen_.height);
    if (!renderer_) renderer_ = std::make_unique<engine::Renderer>();
    game_->Draw(*renderer_);
    renderer_->Finish();
}

Session::Lap Session::TakeLap() {
    const auto now = std::chrono::steady_clock::now();
    const Lap lap{std::chrono::duration<double, std::milli>(now - lapStart_).count(), lapFrames_};
    lapStart_ = now;
    lapFrames_ = 0;
    return lap;
}

void Session::Shoot(const std::filesystem::path& file) {
    // Draws without a step, so a shot does not move the game on.
    Draw();
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    renderer_->ReadPixels().Save(file);
    ThrowFirstError();
}

void Session::ThrowFirstError() {
    // The error is kept, so every later check throws it again.
    if (firstError_) throw engine::Error("an error reached the frame loop: {}", *firstError_);
}

}  // namespace drive
