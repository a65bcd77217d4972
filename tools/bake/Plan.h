#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

using Path = std::filesystem::path;

/// What the manifest says of one file.
struct BakedFile {
    std::size_t size = 0;
    std::string sha256;
};

/// By address.
using BakedFiles = std::map<std::string, BakedFile>;

/// Where one job puts the files that it makes.
class Output {
public:
    explicit Output(Path package) : package_(std::move(package)) {}

    /// Writes the package file "Assets/AssetBundles/" + `name`.
    void Write(std::string_view name, std::string_view bytes);
    [[nodiscard]] const BakedFiles& Written() const { return written_; }

private:
    Path package_;
    BakedFiles written_;
};

/// One piece of baking. Jobs run side by side, in any order, so one never reads what another writes. A job runs again
/// only when one of its inputs, or the code of its baker, has changed; what it no longer writes leaves the package.
struct Job {
    std::string name;          ///< Unique within its baker, and shown with its errors.
    std::vector<Path> inputs;  ///< Every file that it reads.
    std::function<void(Output&)> run;
};

/// What one baker wants done. A baker is a function `void Plan<Kind>(Plan&)` in the folder tools/bake/<kind>, listed
/// in Main.cpp. Planning happens at every build, so it should only list files and leave the work to the jobs.
class Plan {
public:
    explicit Plan(Path assets) : assets_(std::move(assets)) {}

    /// The path of a file or folder of assets/.
    [[nodiscard]] Path Source(std::string_view name) const { return assets_ / name; }
    /// The files at any depth below a folder of assets/ that have the extension (as ".svg"; empty for all), sorted.
    [[nodiscard]] std::vector<Path> Sources(std::string_view folder, std::string_view extension = {}) const;

    void Add(Job job) { jobs_.push_back(std::move(job)); }
    /// Copies one file into the package as it is.
    void Copy(const Path& source, std::string name);

    [[nodiscard]] const std::vector<Job>& Jobs() const { return jobs_; }

private:
    Path assets_;
    std::vector<Job> jobs_;
};

[[nodiscard]] std::vector<Path> FilesBelow(const Path& folder, std::string_view extension = {});

/// The whole file; throws when it cannot be read.
[[nodiscard]] std::string ReadSource(const Path& path);

}  // namespace bake
