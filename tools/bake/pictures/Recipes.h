#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bake/pictures/Variables.h"

namespace bake {

/// A picture told as a stack of layers and the values they are painted with.
struct Recipe {
    std::string Name;
    std::vector<std::string> Layers;  ///< Bottom first.
    Variables Values;
};

/// Reads recipe files (docs/art.md) and remembers their entries, which later entries may quote as `@name`.
class RecipeReader {
public:
    /// The pictures of one file, in order. Presets are remembered and give no picture.
    std::vector<Recipe> Read(std::string_view text);

    /// The recipe of a picture that starts from the entry `*` alone.
    [[nodiscard]] Recipe Blank(std::string name) const { return Make(std::move(name), {}); }

private:
    using Words = std::vector<std::string>;

    [[nodiscard]] Recipe Make(std::string name, const Words& words) const;
    [[nodiscard]] Words Expand(const Words& words) const;

    Words defaults_;
    std::map<std::string, Words> entries_;
};

}  // namespace bake
