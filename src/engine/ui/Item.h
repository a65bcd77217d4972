#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/ui/Markup.h"

namespace engine::ui {

/// One named thing of a package. Items last as long as the runtime, so objects point at them.
struct Item {
    enum class Kind : std::uint8_t { Picture, Clip, Component };

    Kind kind = Kind::Picture;
    std::string name;     ///< "Package.name".
    std::string url;      ///< The fixed URL if the item has an id, else `nameUrl`.
    std::string nameUrl;  ///< "ui://Package/name".

    Vector2 size{0, 0};  ///< Of a picture or clip.
    std::optional<Insets> slice;
    std::function<std::string()> readPicture;

    std::vector<const Item*> frames;
    float framesPerSecond = 0;

    Element element;  ///< Of a component or clip.

    /// Read when first asked for, so a run that never draws reads no pictures.
    [[nodiscard]] const Texture& GetTexture() const {
        if (!texture_) texture_ = Texture::FromPng(readPicture());
        return *texture_;
    }

private:
    mutable std::shared_ptr<Texture> texture_;
};

}  // namespace engine::ui
