#pragma once

#include <map>
#include <optional>

#include "frame/MonoSingleton.h"
#include "frame/assets/BuiltInResources.h"

namespace frame {

/// The one way to the asset package. A load gives null when the asset is missing or of another kind, and throws when no
/// package is set up or the file is damaged. Nothing is loaded twice, or ever unloaded.
class ResManager : public MonoSingleton<ResManager> {
public:
    template <class T>
    using Asset = std::shared_ptr<const T>;

    /// Adds the UI package to the toolkit; it is usable, and `loadComplete` has run, when this returns.
    void LoadUIRes(const std::string& pkgName, const engine::Callback<>& loadComplete = {});

    template <class T>
    [[nodiscard]] Asset<T> LoadAssetSync(const std::string& path) {
        if (const auto known = loaded_.find(path); known != loaded_.end()) return known->second.template As<T>();
        Asset<T> asset = Decode<T>(path, Read(path));
        if (asset && !std::is_same_v<T, TextAsset>) loaded_[path] = {asset, typeid(T)};  // Texts are parsed once.
        return asset;
    }

    /// Calls back in the next frame.
    template <class T>
    void LoadAssetAsync(const std::string& path, const engine::Callback<Asset<T>>& loadCompleteCall) {
        engine::StartTask(this, InNextFrame([=, this] { loadCompleteCall(LoadAssetSync<T>(path)); }));
    }

    template <class T>
    [[nodiscard]] Asset<T> LoadConfigSync(const std::string& configName) {
        return LoadAssetSync<T>("Assets/AssetBundles/Configs/" + configName + ".asset");
    }

    template <class T>
    void LoadDictionaryAsync(const std::string& dicTableName, const engine::Callback<Asset<T>>& loadCompleteCall) {
        LoadAssetAsync<T>("Assets/AssetBundles/Dictionary/" + dicTableName + ".asset", loadCompleteCall);
    }

    template <class T = TextAsset>
    [[nodiscard]] Asset<T> LoadJsonDicSync(const std::string& fileName) {
        return LoadAssetSync<T>("Assets/AssetBundles/Dictionary/" + fileName + ".json");
    }

    template <class T = engine::ObjectTemplate>
    [[nodiscard]] Asset<T> LoadUnitSync(const std::string& unitModelName) {
        return LoadAssetSync<T>(TemplateAddress("Unit", unitModelName));
    }

    /// A file shipped with the program, by its name below "Assets/AssetBundles/". Needs no package to be set up.
    template <class T>
    [[nodiscard]] Asset<T> LoadResource(const std::string& resName) {
        return resDic.Load<T>(resName);
    }

    /// The address of an object template, as ("Skills", "Explosion").
    [[nodiscard]] static std::string TemplateAddress(std::string_view folder, std::string_view name,
                                                     std::string_view extension = engine::ObjectTemplate::kExtension);

private:
    template <class T>
    static Asset<T> Decode(const std::string& address, std::optional<std::string> bytes) {
        return bytes ? DecodeAsset<T>(address, std::move(*bytes)) : nullptr;
    }

    static std::optional<std::string> Read(const std::string& path);
    static engine::Task<> InNextFrame(std::function<void()> step);

    /// The toolkit's loader of a UI package's files, whose names begin with the package's and an underscore.
    std::optional<std::string> LoadFuncByBundle(std::string_view name, std::string_view extension);
    void ReleaseHandles() { _handles.clear(); }

    BuiltInResources resDic;
    std::vector<std::string> _handles;  ///< The addresses of the UI files that were loaded.
    std::map<std::string, LoadedAsset> loaded_;
};

}  // namespace frame
