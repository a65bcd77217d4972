#pragma once

#include <memory>
#include <string>

#include "engine/core/JsonFields.h"
#include "engine/platform/Audio.h"
#include "engine/scene/ObjectTemplate.h"

namespace frame {

/// A table file, or any other text.
struct TextAsset {
    std::string text;
};

/// How a unit's surface looks.
struct Material {
    static constexpr std::string_view kAssetType = "Material";

    engine::Color color{1};

    static void Describe(auto& field) { field("color", &Material::color); }
};

/// A node of a behaviour tree, and with its children the tree.
struct BehaviorTree {
    static constexpr std::string_view kAssetType = "BehaviorTree";

    std::string task;
    std::vector<BehaviorTree> children;

    static void Describe(auto& field) {
        field("task", &BehaviorTree::task);
        field("children", &BehaviorTree::children);
    }
};

/// The asset `T` made of a file's bytes, or null when the file holds another kind. Throws `Error` when it is malformed.
/// Any kind but the three below is a data asset: JSON whose "type" is `T::kAssetType`, read by `T::Describe`.
template <class T>
[[nodiscard]] std::shared_ptr<const T> DecodeAsset(const std::string& address, std::string&& bytes) {
    if (!address.ends_with(".asset") && !address.ends_with(".mat")) return nullptr;
    std::shared_ptr<T> asset;
    engine::AtPlace(address, [&] {
        const engine::JsonDocument document(bytes);
        if (document.Root()["type"].AsString() != T::kAssetType) return;
        asset = std::make_shared<T>();
        engine::ReadJson(document.Root(), *asset);
    });
    return asset;
}

template <>
std::shared_ptr<const TextAsset> DecodeAsset(const std::string& address, std::string&& bytes);
template <>
std::shared_ptr<const engine::AudioClip> DecodeAsset(const std::string& address, std::string&& bytes);
template <>
std::shared_ptr<const engine::ObjectTemplate> DecodeAsset(const std::string& address, std::string&& bytes);

}  // namespace frame
