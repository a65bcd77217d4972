#pragma once

#include <filesystem>
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "drive/Arguments.h"
#include "drive/Options.h"
#include "drive/Session.h"

namespace drive {

/// Carries out a script: docs/scripted-play.md describes the commands.
class Driver {
public:
    explicit Driver(Options options) : options_(std::move(options)) {}

    /// Runs the script of the options to its end, and quits the game in good order. Throws `Error`, naming the line, at
    /// the first command that fails.
    void Run();

private:
    void RunFile(const std::filesystem::path& file);
    void RunLines(std::istream& lines, const std::filesystem::path& file);
    void RunCommand(Arguments& arguments);

    /// The session, whether or not the game is running.
    Session& Phone();
    /// The session, with the game running.
    Session& Playing();
    /// Runs frames until there is nothing left to object to.
    void Await(float seconds, const std::function<std::optional<std::string>()>& objection);
    [[nodiscard]] std::filesystem::path BesideScript(const std::string& name) const;

    void SetOptions(Arguments& arguments);
    void Include(Arguments& arguments);
    void Prepare(Arguments& arguments);
    void Restart(Arguments& arguments);
    void Crash(Arguments& arguments);
    void Quit(Arguments& arguments);
    void Blur(Arguments& arguments);
    void Tap(Arguments& arguments);
    void Drag(Arguments& arguments);
    void Type(Arguments& arguments);
    void PressKey(Arguments& arguments);
    void Wait(Arguments& arguments);
    void Until(Arguments& arguments);
    void Play(Arguments& arguments);
    void Gone(Arguments& arguments);
    void Expect(Arguments& arguments);
    void Dump(Arguments& arguments);
    void Shot(Arguments& arguments);
    void Census(Arguments& arguments);
    void Stopwatch(Arguments& arguments);
    void Monkey(Arguments& arguments);

    Options options_;
    std::optional<Session> session_;
    std::vector<std::filesystem::path> openScripts_;
    bool finished_ = false;
};

}  // namespace drive
