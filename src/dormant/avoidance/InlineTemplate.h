#pragma once

#include <optional>

#include "engine/scene/Scenes.h"

namespace dormant {

/// A behaviour's field that holds an object template, written out in the scene file.
struct InlineTemplate {
    std::optional<engine::ObjectTemplate> source;

    /// Throws `Error` when the scene has set none.
    engine::SceneObject& Instantiate(engine::SceneObject* parent = nullptr) const {
        if (!source) throw engine::Error("The scene sets no template to copy.");
        return engine::Instance<engine::Scenes>().Instantiate(*source, parent);
    }

    friend void ReadJson(engine::JsonNode node, InlineTemplate& value) {
        value.source.emplace("template", node.Dump());
    }
};

}  // namespace dormant
