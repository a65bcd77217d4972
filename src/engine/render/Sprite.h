#pragma once

#include <vector>

#include "engine/render/SharedAssets.h"
#include "engine/render/Texture.h"

namespace engine {

/// The value at `progress` (0 to 1) of keys that lie evenly apart. Nothing for no keys.
template <class T>
[[nodiscard]] T SampleKeys(const std::vector<T>& keys, float progress) {
    if (keys.size() < 2) return keys.empty() ? T(0) : keys.front();
    const float at = glm::clamp(progress, 0.0f, 1.0f) * static_cast<float>(keys.size() - 1);
    const std::size_t index = std::min(static_cast<std::size_t>(at), keys.size() - 2);
    return glm::mix(keys[index], keys[index + 1], at - static_cast<float>(index));
}

/// How the quads of an effect look, over a particle's life or along a ribbon.
struct Sprite {
    LazyAsset<Texture> Picture;
    std::vector<float> Sizes{1};  ///< Widths in world units.
    std::vector<Color> Colors{Color(1)};
    float Glow = 0;  ///< 0 covers what is behind, 1 only adds light to it.

    static void Describe(auto& field) {
        field("picture", &Sprite::Picture);
        field("sizes", &Sprite::Sizes);
        field("colors", &Sprite::Colors);
        field("glow", &Sprite::Glow);
    }

    /// As `RenderQueue::EffectQuad` takes it.
    [[nodiscard]] Vector4 LightAt(float progress) const {
        const Color color = SampleKeys(Colors, progress);
        return {Vector3(color) * color.a, color.a * (1 - Glow)};
    }
};

}  // namespace engine
