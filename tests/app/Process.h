#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Error.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "support/TemporaryFolder.h"

namespace test {

inline std::string Program(const std::string& name) {
    return (engine::Application::DefaultPackageFolder() / "../bin" / name).lexically_normal();
}

/// A child that sees no display and no sound card unless it is given them. The command may begin with NAME=VALUE
/// settings. It is stopped if it outlives this object.
class Process {
public:
    explicit Process(std::vector<std::string> command, const std::string& input = "") {
        command.insert(command.begin(),
                       {"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", "-C", folder_.Path(),
                        "XDG_RUNTIME_DIR=" + folder_.Path().string(), "SDL_AUDIODRIVER=none"});
        std::vector<char*> arguments;
        arguments.reserve(command.size() + 1);
        for (std::string& word : command) arguments.push_back(word.data());
        arguments.push_back(nullptr);

        engine::WriteFileDurably(File("in"), input);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDIN_FILENO, File("in").c_str(), O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, File("out").c_str(), O_WRONLY | O_CREAT, 0600);
        posix_spawn_file_actions_addopen(&files, STDERR_FILENO, File("err").c_str(), O_WRONLY | O_CREAT, 0600);
        const int error = posix_spawnp(&id_, "env", &files, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        if (error != 0) throw engine::Error("A process could not be started.");
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process() {
        Signal(SIGTERM);
        Wait();
    }

    void Signal(int signal) const {
        if (!status_) kill(id_, signal);
    }

    /// The exit code; -1 for a child that a signal ended.
    int Wait() {
        Reap(0);
        return status_ && WIFEXITED(*status_) ? WEXITSTATUS(*status_) : -1;
    }

    /// Asks again and again. Gives up when the child ends, or after far longer than the slowest machine needs.
    [[nodiscard]] bool RunsUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (!condition()) {
            Reap(WNOHANG);
            if (status_ || std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }

    /// In its working directory.
    [[nodiscard]] std::filesystem::path File(const std::string& name) const { return folder_.Path() / name; }
    [[nodiscard]] std::string Output() const { return engine::ReadFile(File("out")).value_or(""); }
    [[nodiscard]] std::string Errors() const { return engine::ReadFile(File("err")).value_or(""); }

private:
    void Reap(int options) {
        if (int status = 0; !status_ && waitpid(id_, &status, options) == id_) status_ = status;
    }

    TemporaryFolder folder_;
    pid_t id_ = 0;
    std::optional<int> status_;
};

}  // namespace test
