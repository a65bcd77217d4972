#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bake::sounds {

/// The pieces between the separators, empty ones left out.
[[nodiscard]] std::vector<std::string_view> Split(std::string_view text, char separator);

/// Throws unless the whole word is a finite number.
[[nodiscard]] float ToNumber(std::string_view word);
[[nodiscard]] float ToPositive(std::string_view word);

/// Words of the form `name=value`, each to be taken once.
class Options {
public:
    explicit Options(const std::vector<std::string_view>& words);

    /// Empty when the option is not given.
    [[nodiscard]] std::string_view Take(std::string_view name);
    /// Leaves `value` alone when the option is not given.
    void Take(std::string_view name, float& value);
    /// Throws for an option that nobody took.
    void Finish() const;

private:
    std::map<std::string_view, std::string_view> values_;
};

}  // namespace bake::sounds
