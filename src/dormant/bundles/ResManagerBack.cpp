/*
 * Loads bundles from the data folder and keeps them in one dictionary by full path, which is
 * looked up before a requested bundle is read. UI bundles also have their packages registered and
 * are reported through a callback. Other bundles first load what the manifest says they depend on.
 * The direct loaders let exceptions out, while the stepwise ones wait for frames between files and
 * log a bundle that fails to load.
 */
#include "dormant/bundles/ResManagerBack.h"

#include <algorithm>

#include "dormant/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/ui/Package.h"
#include "frame/LogUtl.h"

namespace dormant {

using engine::Task;
namespace LogUtl = frame::LogUtl;

namespace {

constexpr char kExtension[] = ".ab";

std::string PathOf(std::string_view fileName, std::string_view folder = ResManagerBack::AB_FOLDER) {
    return engine::PathInside(ResManagerBack::GetPersistentDataPath() / folder, fileName);
}

struct Requested {
    BundlePtr bundle;
    std::string error;  ///< Why there is none.
};

// Turns a failed load into a value, so the caller can choose to log it, go on or raise an error of
// its own.
Requested TryLoad(const std::string& path) {
    try {
        return {AssetBundle::LoadFromFile(path), {}};
    } catch (const engine::Error& error) {
        return {nullptr, error.what()};
    }
}

}  // namespace

std::filesystem::path ResManagerBack::GetPersistentDataPath() {
    return DataFolder();
}

// UI bundles

void ResManagerBack::LoadUIResAsync(const std::string& abName, const engine::Callback<BundlePtr>& callback) {
    std::string name = abName;
    // Names that differ only in case share one path and so one dictionary entry. The unsigned
    // parameter matters because tolower is undefined for negative values.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::string path = PathOf(name + kExtension, AB_UI_FOLDER);
    engine::LogInfo("LoadUIResAsync: " + path);
    // Either branch runs the callback before this method returns, unless the load throws.
    if (assetBundleDic.contains(path)) {
        callback(assetBundleDic[path]);
    } else {
        LoadABResSync({abName, path, callback});
    }
}

void ResManagerBack::LoadABResSync(const ABLoadInfo& info) {
    engine::LogInfo("== 加载AB包资源 ==: " + info.abPath);
    AddUIBundle(info, AssetBundle::LoadFromFile(info.abPath));
}

// The info is taken by value because the coroutine goes on after a frame's wait, when a caller's
// own object may be gone.
Task<> ResManagerBack::LoadABResInSteps(ABLoadInfo info) {
    LogUtl::Log("== 协程加载AB包资源 ==: " + info.abPath);
    // With an error code to fill, the existence check reports false instead of throwing.
    std::error_code unreachable;
    LogUtl::Log(fmt::format("path isExist: {0} {1}", std::filesystem::exists(info.abPath, unreachable), info.abPath));
    co_await engine::NextFrame();

    if (const Requested requested = TryLoad(info.abPath); requested.bundle) {
        AddUIBundle(info, requested.bundle);
    } else {
        // On this path the callback is never run and nothing is stored, so a later request reads
        // the file again.
        LogUtl::LogWarning(" === abPath Failed === " + info.abPath);
        LogUtl::LogWarning(requested.error);
    }
}

void ResManagerBack::AddUIBundle(const ABLoadInfo& info, const BundlePtr& bundle) {
    constexpr std::string_view kLayoutSuffix = "_layout.xml";
    // The lambda holds its own share of the bundle, so the bytes stay available for as long as the
    // reader is kept.
    const auto read = [bundle](const std::string& name, const std::string& extension) {
        return bundle->Read(name + extension);
    };
    for (const auto& [name, bytes] : bundle->files) {
        if (name.ends_with(kLayoutSuffix)) {
            // A file "Bag_layout.xml" registers the package "Bag"; a bundle may hold several.
            engine::ui::Package::Add(name.substr(0, name.size() - kLayoutSuffix.size()), read);
        }
    }
    // Stored before the callback runs, so a callback that asks for the same bundle finds it here.
    assetBundleDic[info.abPath] = bundle;
    info.loadCompleteCall(bundle);
}

// Bundles with dependencies

std::vector<std::string> ResManagerBack::DependencyPaths(const std::string& abName) {
    // The manifest is read on first need and then kept. A failure leaves it empty, so the next
    // call tries again.
    if (!manifest) {
        const BundlePtr bundle = TryLoad(PathOf(AB_FOLDER)).bundle;
        if (bundle) manifest = bundle->LoadAsset<AssetBundleManifest>(AssetBundleManifest::kAssetName);
        if (!manifest) throw engine::Error("AssetBundles.manifest is empty!!!!");
    }
    std::vector<std::string> paths;
    // The manifest goes by file names, so "hero" is looked up as "hero.ab", and the names it
    // returns already have their extension.
    for (const std::string& name : manifest->GetAllDependencies(abName + kExtension)) paths.push_back(PathOf(name));
    return paths;
}

BundlePtr ResManagerBack::LoadBundle(const std::string& abName) {
    const std::string path = PathOf(abName + kExtension);
    if (!assetBundleDic.contains(path)) {
        // The dependencies come first, and one that fails throws before the bundle itself is
        // stored, so a stored bundle has had its dependencies loaded.
        for (const std::string& dependency : DependencyPaths(abName)) {
            assetBundleDic.insert_or_assign(dependency, AssetBundle::LoadFromFile(dependency));
        }
        assetBundleDic.emplace(path, AssetBundle::LoadFromFile(path));
    }
    return assetBundleDic[path];
}

Task<BundlePtr> ResManagerBack::LoadBundleInSteps(std::string abName) {
    const std::string path = PathOf(abName + kExtension);
    if (assetBundleDic.contains(path)) co_return assetBundleDic[path];

    // Without a manifest this still throws, unlike a bundle that cannot be loaded.
    const std::vector<std::string> dependencies = DependencyPaths(abName);
    for (const std::string& dependency : dependencies) {
        co_await engine::NextFrame();
        if (const Requested requested = TryLoad(dependency); requested.bundle) {
            assetBundleDic[dependency] = requested.bundle;
        } else {
            // A failed dependency is only logged, so the bundle may be returned without all that
            // it needs.
            LogUtl::LogWarning(" === add depends error === " + requested.error + "  " + dependency);
        }
    }
    co_await engine::NextFrame();
    const BundlePtr bundle = TryLoad(path).bundle;
    // Only a loaded bundle is stored; a failure returns null and leaves the next call free to
    // retry.
    if (bundle) {
        assetBundleDic[path] = bundle;
    } else {
        LogUtl::LogWarning(" === add ab error ===  " + path);
    }
    co_return bundle;
}

}  // namespace dormant
