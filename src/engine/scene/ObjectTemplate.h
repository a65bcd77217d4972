#pragma once

#include <string>
#include <string_view>

#include "engine/core/Json.h"

namespace engine {

/// The description of a scene object, from which `Scenes::Instantiate` makes copies. A scene file is `{"objects":
/// [...]}` of the same form. Every key may be left out:
///
///     {"name": "Gate", "tag": "Ground", "active": true, "position": [0, 0, -30], "rotation": [0, 90, 0], "scale": 1,
///      "behaviours": [{"type": "BoxCollider", "size": [80, 1, 100]}], "children": []}
struct ObjectTemplate {
    static constexpr std::string_view kExtension = ".object";

    /// Throws `Error` when the text is not JSON.
    ObjectTemplate(std::string address, std::string_view text);

    std::string address;
    JsonDocument description;
};

}  // namespace engine
