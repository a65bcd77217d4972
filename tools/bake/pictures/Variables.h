#pragma once

#include <map>
#include <string>
#include <string_view>

namespace bake {

/// The values that picture sources name as `$cloth`. A colour may be shaded where it is named: `$cloth+30` is 30
/// percent of the way to sunlight, `$cloth-30` to shadow. A value may name other variables.
class Variables {
public:
    void Set(std::string name, std::string value);

    /// `text` with every variable replaced. Throws for one that has no value or is defined through itself.
    [[nodiscard]] std::string Substitute(std::string_view text) const { return Substitute(text, 0); }

private:
    [[nodiscard]] std::string Substitute(std::string_view text, size_t depth) const;

    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace bake
