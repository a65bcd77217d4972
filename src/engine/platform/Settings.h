#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

/// Values that differ between installations (service ids, keys, server addresses), reached as `Instance<Settings>()`.
/// Whoever reads a setting names its default.
class Settings {
public:
    /// Adds the members of a JSON object of strings and whole numbers. A missing file adds nothing. So does one that
    /// cannot be read (a folder, a pipe, a file that the game may not read), after a warning that names it. A malformed
    /// one adds nothing either: it is renamed as `UnreadableName` says, and a warning names the kept file. Throws
    /// `Error` when it cannot be renamed. Of a name given twice, the last value holds.
    void Load(const std::filesystem::path& file);
    void Set(std::string name, std::string value);

    [[nodiscard]] std::string Text(std::string_view name, std::string_view fallback = {}) const;
    /// Throws `Error` when the setting is not a whole number.
    [[nodiscard]] int Number(std::string_view name, int fallback = 0) const;

private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace engine
