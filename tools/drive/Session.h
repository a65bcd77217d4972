#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/Game.h"
#include "drive/Options.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

namespace engine {
class Renderer;
class Window;
}  // namespace engine

namespace drive {

/// The simulated phone: a data folder, a screen, a clock, a finger, and one run of the game after another. Whatever
/// runs frames throws `Error` when an error reached the frame loop.
class Session {
public:
    static constexpr float kFrame = 1.0F / 60;

    explicit Session(const Options& options);
    ~Session();

    [[nodiscard]] const std::filesystem::path& DataFolder() const { return gameOptions_.dataFolder; }
    /// For the monkey; the game draws from a source of its own.
    [[nodiscard]] engine::Random& Dice() { return dice_; }

    /// Starts the game unless it is running.
    void Launch();
    /// Ends the game in good order, if it is running.
    void Quit();
    /// Ends it with no chance to save.
    void Kill();
    /// Moves the wall clock on without running frames.
    void PassTime(double seconds) { elapsed_ += std::chrono::duration<double>(seconds); }

    void Frame();
    void Wait(float seconds);
    /// Delivers the event in a frame of its own.
    void Send(engine::InputEvent event);
    /// Points are screen pixels.
    void Tap(engine::Vector2 point);
    void Drag(engine::Vector2 from, engine::Vector2 to);
    /// The player looks away for a frame.
    void Blur();
    void Shoot(const std::filesystem::path& file);

    /// Real time and frames since the game started, or since the last lap.
    struct Lap {
        double milliseconds = 0;
        int frames = 0;
    };
    Lap TakeLap();

private:
    void ThrowFirstError();
    void Draw();

    app::GameOptions gameOptions_;
    bool ownsDataFolder_;
    engine::Viewport screen_;
    engine::Random dice_;
    std::chrono::system_clock::time_point startDate_;
    std::chrono::duration<double> elapsed_{};
    std::optional<std::string> firstError_;
    std::unique_ptr<engine::Window> surface_;
    std::optional<app::Game> game_;
    std::unique_ptr<engine::Renderer> renderer_;
    bool drawsEveryFrame_;
    std::chrono::steady_clock::time_point lapStart_;
    int lapFrames_ = 0;
};

}  // namespace drive
