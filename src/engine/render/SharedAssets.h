#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/assets/AssetPackage.h"
#include "engine/core/Instance.h"
#include "engine/core/JsonFields.h"

namespace engine {

/// The assets of one type that have been read from the package, by address.
template <class T>
class SharedAssets {
public:
    /// `parse` makes the asset from its file's bytes, the first time.
    template <class Parse>
    [[nodiscard]] std::shared_ptr<T> Get(const std::string& address, Parse parse) {
        std::shared_ptr<T>& asset = assets_[address];
        if (!asset) AtPlace(address, [&] { asset = parse(Instance<AssetPackage>().Require(address)); });
        return asset;
    }

private:
    std::unordered_map<std::string, std::shared_ptr<T>> assets_;
};

/// The address of a model or texture, which is not read before something draws it.
template <class T>
class LazyAsset {
public:
    LazyAsset() = default;
    explicit LazyAsset(std::string address) : address_(std::move(address)) {}
    explicit LazyAsset(std::shared_ptr<T> asset) : asset_(std::move(asset)) {}

    /// Null when there is no address. An asset that cannot be read throws once, and is null from then on.
    [[nodiscard]] const T* Get() const {
        if (!address_.empty()) asset_ = T::Load(std::exchange(address_, {}));
        return asset_.get();
    }

    friend void ReadJson(JsonNode node, LazyAsset& asset) { asset = LazyAsset(node.AsString()); }

private:
    mutable std::string address_;
    mutable std::shared_ptr<T> asset_;
};

}  // namespace engine
