/*
 * Makes a uniquely named folder under the system's temporary path and removes it on destruction;
 * copying is barred, since two owners would delete the same folder.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace test {

/// A new, empty folder that goes with all it holds when this does.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "varantis-test-XXXXXX";
        // mkdtemp overwrites the X's in place, so pattern then holds the real name.
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("No temporary folder could be made.");
        path_ = pattern;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    [[nodiscard]] const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace test
