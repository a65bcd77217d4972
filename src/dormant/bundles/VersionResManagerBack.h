#pragma once

#include <optional>
#include <set>
#include <string>

#include "dormant/bundles/AssetListInfo.h"
#include "engine/core/Callback.h"
#include "frame/MonoSingleton.h"

namespace dormant {

/// The forerunner of `launcher::VersionResManager`. It brings the bundles in the data folder up to date: first from
/// those shipped with the program, then from the update server.
///
/// A bundle replaces the old one only when its size and MD5 are those of its list. While one has failed, the stored
/// version stays as it was, so the next check tries again.
class VersionResManagerBack : public frame::MonoSingleton<VersionResManagerBack> {
public:
    static constexpr char PERSISTENT_RES_FOLDER[] = "AssetBundles";
    static constexpr char CDN_RES_FOLDER[] = "AssetBundles";
    static constexpr char ASSET_LIST_NAME[] = "AssetList.txt";
    /// Copied whole from the shipped files to the data folder by every check.
    static constexpr char kScriptFolder[] = "Scripts";
    /// The update server's host and port: the setting "updateServer".
    [[nodiscard]] static std::string CDN_IP();

    // Set by `RunCheck`.
    std::string streamingResPath;
    std::string persistentResPath;
    std::string cdnResPath;
    std::string persistentAssetListPath;
    std::string streamingAssetListPath;
    std::string cdnAssetListPath;
    AssetListInfo streamingAssetListInfo;
    AssetListInfo persistentAssetListInfo;

    /// Once for each source: the local list, and what is to be updated when that source is newer.
    engine::Callback<const AssetListInfo&, const std::optional<AssetListInfo>&> startCall;
    /// After each bundle, a failed one too: the source's bytes done, and in total.
    engine::Callback<std::int64_t, std::int64_t> downloadCall;
    /// The check is over, whatever the server had or failed to give. Never when the shipped list cannot be read.
    engine::Callback<> downloadCompleteCall;
    bool isUpdateFromCDN = true;

    void RunCheck();

    [[nodiscard]] static AssetListInfo ParseAssetList(std::string_view assetTxt) {
        return AssetListInfo::Parse(assetTxt);
    }
    /// The target's version and its entries that are new or have another MD5; nothing unless the target is newer.
    [[nodiscard]] static std::optional<AssetListInfo> CompareNewVersionResList(
        const AssetListInfo& localAssetListInfo, const AssetListInfo& targetAssetListInfo);
    /// Enters the bundles in the local list; with `updateVersionCode` also takes the version and stores the list.
    void UpdatePersistentAssetListInfo(const AssetListInfo& newAssetListInfo, bool updateVersionCode);

    [[nodiscard]] engine::Task<> CheckStreamingAssets(std::string listPath);
    [[nodiscard]] engine::Task<> DownloadFromStreamingAssets(AssetListInfo newAssetListInfo);
    [[nodiscard]] engine::Task<> DownloadFromCDN();
    void DownloadFromStreamingAssetsComplete();
    void DownloadFromCDNComplete() { downloadCompleteCall(); }

private:
    /// Brings one bundle from a source into the data folder, and tells whether it could.
    using Fetch = engine::Task<bool> (VersionResManagerBack::*)(ABInfo) const;

    [[nodiscard]] AssetListInfo ReadPersistentList() const;
    /// Before a bundle is replaced: the check may end without storing its list, and the old entry would then vouch for
    /// bytes that are gone.
    void StrikeFromStoredList(const std::string& abName) const;
    engine::Task<AssetListInfo> FetchAll(AssetListInfo updates, Fetch fetch);
    [[nodiscard]] engine::Task<bool> CopyShipped(ABInfo entry) const;
    [[nodiscard]] engine::Task<bool> Download(ABInfo entry) const;
    /// Gives the reason when the bytes did not become the bundle.
    [[nodiscard]] std::optional<std::string> Install(const ABInfo& entry, std::string_view bytes) const;

    std::set<std::string> failed_;  ///< The bundles that no source of this check has given yet.
};

}  // namespace dormant
