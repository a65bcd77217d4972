/*
 * Reads a script line by line, finds each line's command in a table and calls the member that
 * carries it out. The session is made on first need, and the game is booted by the first command
 * that asks for `Playing`. A failure at any depth gains the file, number and text of its line and
 * ends the run.
 */
#include "drive/Driver.h"

#include <fstream>
#include <iostream>
#include <map>

#include "engine/core/Instance.h"
#include "engine/platform/Application.h"

namespace drive {

using engine::Error;

namespace {

constexpr std::size_t kDeepestInclude = 16;

}  // namespace

void Driver::Run() {
    if (options_.script == "-") {
        RunLines(std::cin, "stdin");
    } else {
        RunFile(options_.script);
    }
    // A script that ends while the game is down, as after `restart`, still has to show that the
    // game boots again.
    if (!finished_) Playing();
    Phone().Quit();
}

void Driver::RunFile(const std::filesystem::path& file) {
    std::ifstream lines(file);
    // A directory can open as a stream on Linux and would then pass for an empty script.
    if (!lines || std::filesystem::is_directory(file)) throw Error("the script {} cannot be read", file.string());
    if (openScripts_.size() == kDeepestInclude) throw Error("the scripts include one another without end");
    RunLines(lines, file);
}

void Driver::RunLines(std::istream& lines, const std::filesystem::path& file) {
    openScripts_.push_back(file);
    std::string line;
    for (int number = 1; !finished_ && std::getline(lines, line); ++number) {
        try {
            Arguments arguments(line);
            if (!arguments.AtEnd()) RunCommand(arguments);
        } catch (const std::exception& error) {
            const bool isNested = Arguments(line).Word() == "include";
            // An error from an included file already names its own line, so it goes below the
            // `include` that led there, one line for each level.
            throw Error("{}:{}: {}:{}{}", file.string(), number, line, isNested ? "\n" : " ", error.what());
        }
    }
    openScripts_.pop_back();
}

void Driver::RunCommand(Arguments& arguments) {
    static const std::map<std::string_view, void (Driver::*)(Arguments&)> kCommands{
        {"options", &Driver::SetOptions}, {"include", &Driver::Include}, {"prepare", &Driver::Prepare},
        {"restart", &Driver::Restart},    {"crash", &Driver::Crash},     {"quit", &Driver::Quit},
        {"blur", &Driver::Blur},          {"tap", &Driver::Tap},         {"drag", &Driver::Drag},
        {"type", &Driver::Type},          {"key", &Driver::PressKey},    {"wait", &Driver::Wait},
        {"until", &Driver::Until},        {"gone", &Driver::Gone},       {"expect", &Driver::Expect},
        {"dump", &Driver::Dump},          {"shot", &Driver::Shot},       {"monkey", &Driver::Monkey},
        {"play", &Driver::Play},          {"census", &Driver::Census},   {"stopwatch", &Driver::Stopwatch},
    };
    const std::string name = arguments.Word();
    if (name.starts_with('#')) return;
    const auto command = kCommands.find(name);
    if (command == kCommands.end()) throw Error("there is no such command");
    (this->*command->second)(arguments);
    // Only the command knows how many words it takes, so leftovers show after it has run.
    if (!arguments.AtEnd()) throw Error("there are too many arguments");
    const auto* application = engine::ExistingInstance<engine::Application>();
    // The game may ask to quit by itself, for instance after a key; the script then ends as if it
    // had said `quit`.
    if (application != nullptr && application->QuitRequested()) Quit(arguments);
}

Session& Driver::Phone() {
    if (!session_) session_.emplace(options_);
    return *session_;
}

Session& Driver::Playing() {
    Phone().Launch();
    return *session_;
}

std::filesystem::path Driver::BesideScript(const std::string& name) const {
    // From "a/b.txt", the name "../c.txt" gives "c.txt". Lines from standard input count from the
    // working folder.
    return (openScripts_.back().parent_path() / name).lexically_normal();
}

}  // namespace drive
