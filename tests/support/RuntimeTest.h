#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetPackage.h"
#include "engine/core/Instance.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/Runtime.h"
#include "support/TemporaryFolder.h"

namespace test {

inline constexpr float kFrame = 1.0F / 60;

/// A test inside a run of the game of its own. An error that reaches the frame loop fails it, unless it is taken with
/// `TakeErrors`.
class RuntimeTest : public ::testing::Test {
protected:
    RuntimeTest() { RestartRuntime(); }
    ~RuntimeTest() override {
        runtime.reset();
        EXPECT_THAT(errors_, ::testing::IsEmpty()) << "Errors reached the frame loop.";
    }

    /// Ends every instance and starts afresh, as a new process would.
    void RestartRuntime() {
        runtime.reset();
        runtime.emplace();
        auto& log = engine::Instance<engine::Log>();
        log.sink = [this](engine::LogLevel, std::string_view line) { logLines.emplace_back(line); };
        log.onUnhandledError.Add([this](const std::string& message) { errors_.push_back(message); });
    }

    void RunFrames(int count = 1) {
        for (int i = 0; i < count; ++i) runtime->Step(kFrame);
    }
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrame))); }

    /// Mounts the game's own assets; the test's CMakeLists.txt must say PACKAGE.
    static void MountShippedPackage() {
        engine::Instance<engine::AssetPackage>().Mount(engine::Application::DefaultPackageFolder());
    }

    /// Mounts a package of the test's own, and puts the file "Assets/AssetBundles/" + `name` into it.
    void AddAsset(const std::string& name, std::string_view bytes) {
        const std::filesystem::path file = folder.Path() / "package/Assets/AssetBundles" / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
        engine::Instance<engine::AssetPackage>().Mount(folder.Path() / "package");
    }

    std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }

    TemporaryFolder folder;
    std::vector<std::string> logLines;
    std::optional<engine::Runtime> runtime;

private:
    std::vector<std::string> errors_;
};

}  // namespace test
