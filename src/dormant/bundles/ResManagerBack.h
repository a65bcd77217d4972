#pragma once

#include <map>
#include <memory>
#include <string>

#include "dormant/bundles/AssetBundle.h"
#include "engine/core/Callback.h"
#include "frame/MonoSingleton.h"
#include "frame/assets/BuiltInResources.h"

namespace dormant {

struct ABLoadInfo {
    std::string abName;
    std::string abPath;
    engine::Callback<BundlePtr> loadCompleteCall;
};

/// The forerunner of `frame::ResManager`: it loads the bundles that `VersionResManagerBack` keeps in the data folder.
/// A name that would leave their folder throws `Error`. So does a bundle that cannot be read, but for the loads in
/// steps, which warn and do not call back.
class ResManagerBack : public frame::MonoSingleton<ResManagerBack> {
public:
    static constexpr char AB_FOLDER[] = "AssetBundles";
    static constexpr char AB_UI_FOLDER[] = "AssetBundles/uiexport";

    /// Gets null when the bundle has no such asset.
    template <class T>
    using AssetCall = engine::Callback<std::shared_ptr<const T>>;

    bool isEditor = true;
    std::map<std::string, BundlePtr> assetBundleDic;  ///< By path.

    /// UI packages come by `LoadUIResAsync` and stay, so these two have nothing to do.
    void LoadUIRes(const std::string& /*pkgName*/) {}
    void RemoveUIRes(const std::string& /*pkgName*/) {}

    template <class T>
    [[nodiscard]] std::shared_ptr<const T> LoadResource(const std::string& resName) {
        return resDic.Load<T>(resName);
    }
    [[nodiscard]] static std::filesystem::path GetPersistentDataPath();

    /// Adds the UI package of the bundle, once; those that it refers to must be loaded. Calls back before it returns.
    void LoadUIResAsync(const std::string& abName, const engine::Callback<BundlePtr>& callback);
    void LoadABResSync(const ABLoadInfo& info);
    [[nodiscard]] engine::Task<> LoadABResInSteps(ABLoadInfo info);

    /// Loads the bundle with all that it depends on, unless it is loaded, and hands over its asset `resName`.
    template <class T>
    void LoadAbRes(const std::string& abName, const std::string& resName, const AssetCall<T>& callback) {
        LoadABResSync<T>(abName, resName, callback);
    }
    template <class T>
    void LoadABResSync(const std::string& abName, const std::string& resName, const AssetCall<T>& callback) {
        callback(LoadBundle(abName)->LoadAsset<T>(resName));
    }
    /// The same, a frame for each bundle.
    template <class T>
    [[nodiscard]] engine::Task<> LoadABResInSteps(std::string abName, std::string resName, AssetCall<T> callback) {
        auto loading = LoadBundleInSteps(abName);
        const BundlePtr bundle = co_await loading;
        if (bundle) callback(bundle->LoadAsset<T>(resName));
    }

private:
    void AddUIBundle(const ABLoadInfo& info, const BundlePtr& bundle);
    [[nodiscard]] std::vector<std::string> DependencyPaths(const std::string& abName);
    BundlePtr LoadBundle(const std::string& abName);
    engine::Task<BundlePtr> LoadBundleInSteps(std::string abName);

    frame::BuiltInResources resDic;
    std::shared_ptr<const AssetBundleManifest> manifest;  ///< Loaded on first need.
};

}  // namespace dormant
