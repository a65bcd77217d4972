/*
 * Decodes text, audio and object templates, choosing by the address's ending, which is compared
 * with case. Another ending gives null, not an error.
 */
#include "frame/assets/AssetTypes.h"

#include <filesystem>

namespace frame {

template <>
std::shared_ptr<const TextAsset> DecodeAsset(const std::string& address, std::string&& bytes) {
    if (!address.ends_with(".json") && !address.ends_with(".txt") && !address.ends_with(".xml")) return nullptr;
    // The bytes are moved only after the ending has matched, so a null result leaves the caller's
    // string intact.
    return std::make_shared<const TextAsset>(TextAsset{std::move(bytes)});
}

template <>
std::shared_ptr<const engine::AudioClip> DecodeAsset(const std::string& address, std::string&& bytes) {
    if (!address.ends_with(".wav") && !address.ends_with(".mp3")) return nullptr;
    // The clip is named without folder or extension: "sounds/hit.wav" becomes "hit".
    return std::make_shared<const engine::AudioClip>(std::filesystem::path(address).stem(), std::move(bytes));
}

template <>
std::shared_ptr<const engine::ObjectTemplate> DecodeAsset(const std::string& address, std::string&& bytes) {
    if (!address.ends_with(engine::ObjectTemplate::kExtension)) return nullptr;
    return std::make_shared<const engine::ObjectTemplate>(address, bytes);
}

}  // namespace frame
