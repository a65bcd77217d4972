#pragma once

#include <map>
#include <string>
#include <string_view>

#include "bake/pictures/Picture.h"
#include "bake/pictures/Recipes.h"

namespace bake {

/// The layers, gradients and styles that all pictures share. A picture gets only those it refers to, which keeps its
/// document small and quick to parse.
class LayerLibrary {
public:
    /// Adds an SVG file's style sheet and the children of its `<defs>`, by id.
    void Add(std::string_view svg);

    /// The picture that a recipe describes.
    [[nodiscard]] Picture Compose(const Recipe& recipe) const;

    /// The picture of a hand-drawn SVG file, named and coloured by `recipe`. It may refer to anything in the library.
    [[nodiscard]] Picture Complete(std::string_view svg, const Recipe& recipe) const;

private:
    [[nodiscard]] const std::string& Find(const std::string& id) const;
    [[nodiscard]] std::string DefinitionsFor(const std::string& svg, const Variables& values) const;

    std::string style_;
    std::map<std::string, std::string> definitions_;
};

}  // namespace bake
