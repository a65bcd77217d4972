#pragma once

#include <cstdlib>

#include "engine/platform/Files.h"
#include "frame/App.h"
#include "support/RuntimeTest.h"

namespace test {

/// A run with a data folder and a folder of shipped files of its own, and the log switched on.
class DormantTest : public RuntimeTest {
protected:
    DormantTest() {
        engine::Instance<engine::Application>().dataFolder = dataFolder;
        engine::Instance<engine::Application>().packageFolder = shippedFolder;
        frame::App::Inst().isDebug = true;
    }

    /// How many log lines hold the text.
    [[nodiscard]] auto Logged(std::string_view text) const {
        return std::ranges::count_if(logLines, [&](const std::string& line) { return line.find(text) != line.npos; });
    }

    /// What the shell command writes when it is given `input`.
    std::string Pipe(std::string_view input, const std::string& command) const {
        const std::filesystem::path in = folder.Path() / "in";
        const std::filesystem::path out = folder.Path() / "out";
        engine::WriteFileDurably(in, input);
        EXPECT_EQ(std::system(fmt::format("{} <'{}' >'{}'", command, in.string(), out.string()).c_str()), 0);
        return engine::ReadFile(out).value();
    }

    const std::filesystem::path dataFolder = folder.Path() / "data";
    const std::filesystem::path shippedFolder = folder.Path() / "shipped";
};

}  // namespace test
