/*
 * Brings the local bundles up to date in two passes, first from the shipped files and then from
 * the server, as a chain of tasks spread over frames. `RunCheck` sets the paths and reads the
 * stored list, and each pass compares that list with its source's, fetches the differences through
 * `FetchAll` and merges the result. The passes share the local list in memory and `failed_`, so
 * the second builds on what the first installed. The list on disk is kept more cautiously than the
 * one in memory: an entry is struck there before its bundle is overwritten.
 */
#include "dormant/bundles/VersionResManagerBack.h"

#include "dormant/DataFolder.h"
#include "dormant/Errors.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "engine/platform/Settings.h"
#include "frame/LogUtl.h"

namespace dormant {

using engine::HttpResponse;
using engine::Task;
using frame::LogUtl::Log;
using frame::LogUtl::LogError;

namespace {

constexpr std::chrono::seconds kTimeout{60};
// 16 << 20 is 16,777,216 bytes. The list needs a fixed limit because nothing tells its size
// beforehand, while a bundle is limited by the size in its list entry.
constexpr std::size_t kLongestList = std::size_t{16} << 20U;

// Looks at the request once a frame, and at least one frame passes even when the answer is there
// at once. The URL comes by value because the coroutine goes on after the caller's expression has
// ended.
Task<HttpResponse> Get(std::string url, std::size_t maxBytes) {
    const engine::HttpRequest request(std::move(url), kTimeout, maxBytes);
    do {
        co_await engine::NextFrame();
    } while (!request.IsDone());
    co_return request.Response();
}

// Stops with `Error` at the first unreadable file, and the files copied by then stay. Files that
// only the target folder has are left alone.
void CopyFolder(const std::filesystem::path& from, const std::filesystem::path& to) {
    for (const std::string& name : engine::ListFiles(from)) {
        const std::optional<std::string> bytes = engine::ReadFile(from / name);
        if (!bytes) throw engine::Error("The file {} cannot be read.", (from / name).string());
        engine::WriteFileDurably(to / name, *bytes);
    }
}

/// Nothing, and a log line, for a text that is not a list.
std::optional<AssetListInfo> TryParse(std::string_view text, std::string_view source) {
    try {
        // Only a format error means a damaged list; other exceptions pass through to the caller.
        return AssetListInfo::Parse(text);
    } catch (const FormatError& error) {
        LogError(fmt::format("The asset list {} is damaged: {}", source, error.what()));
        return std::nullopt;
    }
}

/// A name that starts as the list's could take its place, as a file or as a folder.
bool IsBundleName(std::string_view name) {
    // With the list named "AssetList.txt", both "AssetList.txt" and "AssetList.txt/x" are refused,
    // since either would block or overwrite the list when installed.
    return engine::IsSafeRelativeName(name) && !name.starts_with(VersionResManagerBack::ASSET_LIST_NAME);
}

}  // namespace

std::string VersionResManagerBack::CDN_IP() {
    return engine::Instance<engine::Settings>().Text("updateServer", "127.0.0.1:8080");
}

// The folder and the scripts are dealt with before the first task starts, so an error in copying
// them reaches the caller and no bundle is touched. The rest of the check runs in later frames.
void VersionResManagerBack::RunCheck() {
    const auto listIn = [](const std::string& folder) { return folder + "/" + ASSET_LIST_NAME; };
    streamingResPath = frame::App::streamingAssetsPath() / PERSISTENT_RES_FOLDER;
    persistentResPath = DataFolder() / PERSISTENT_RES_FOLDER;
    cdnResPath = engine::JoinUrl("http://" + CDN_IP(), CDN_RES_FOLDER);
    persistentAssetListPath = listIn(persistentResPath);
    streamingAssetListPath = listIn(streamingResPath);
    cdnAssetListPath = listIn(cdnResPath);
    Log("persistentResPath: " + persistentResPath);

    std::filesystem::create_directories(persistentResPath);
    CopyFolder(frame::App::streamingAssetsPath() / kScriptFolder, DataFolder() / kScriptFolder);
    persistentAssetListInfo = ReadPersistentList();
    // The set spans both sources of one check, so it is emptied here and not between the passes.
    failed_.clear();
    engine::StartTask(this, CheckStreamingAssets(streamingAssetListPath));
}

// Lists

/// A damaged list vouches for no bundle, as a missing one.
AssetListInfo VersionResManagerBack::ReadPersistentList() const {
    const std::optional<std::string> text = engine::ReadFile(persistentAssetListPath);
    return text ? TryParse(*text, persistentAssetListPath).value_or(AssetListInfo()) : AssetListInfo();
}

// The list in memory keeps its entry; only the stored one changes. After a shipped pass that did
// not store its list, a bundle may be known in memory but not on disk. Nothing is erased then, and
// the file is not written again.
void VersionResManagerBack::StrikeFromStoredList(const std::string& abName) const {
    if (persistentAssetListInfo.Find(abName) == nullptr) return;
    AssetListInfo stored = ReadPersistentList();
    if (std::erase_if(stored.abInfoList, [&](const ABInfo& entry) { return entry.abName == abName; }) > 0) {
        engine::WriteFileDurably(persistentAssetListPath, stored.ToString());
    }
}

std::optional<AssetListInfo> VersionResManagerBack::CompareNewVersionResList(const AssetListInfo& localAssetListInfo,
                                                                             const AssetListInfo& targetAssetListInfo) {
    // The version alone decides whether there is an update: with equal versions, differing MD5s
    // are not looked at.
    if (localAssetListInfo.version >= targetAssetListInfo.version) return std::nullopt;
    AssetListInfo updates = targetAssetListInfo;
    // If the local list has a and b, and a newer target has the same a, another b and a new c,
    // then b and c remain. The result may be empty and still count as an update, because its
    // version is newer.
    std::erase_if(updates.abInfoList, [&](const ABInfo& entry) {
        const ABInfo* local = localAssetListInfo.Find(entry.abName);
        return local != nullptr && local->md5 == entry.md5;
    });
    return updates;
}

void VersionResManagerBack::UpdatePersistentAssetListInfo(const AssetListInfo& newAssetListInfo,
                                                          bool updateVersionCode) {
    AssetListInfo merged = persistentAssetListInfo;
    // Old entries of the same names go before the new ones are added, so a replaced bundle is not
    // listed twice. Bundles that the new list does not name stay.
    std::erase_if(merged.abInfoList, [&](const ABInfo& entry) { return newAssetListInfo.Find(entry.abName); });
    std::ranges::copy(newAssetListInfo.abInfoList, std::back_inserter(merged.abInfoList));
    if (updateVersionCode) {
        merged.version = newAssetListInfo.version;
        // Written before the list in memory is replaced: if the write throws, memory still holds
        // the former list.
        engine::WriteFileDurably(persistentAssetListPath, merged.ToString());
    }
    persistentAssetListInfo = std::move(merged);
    Log(fmt::format("资源更新完毕! 当前版本号:{0}", persistentAssetListInfo.version));
}

// The shipped bundles

Task<> VersionResManagerBack::CheckStreamingAssets(std::string listPath) {
    engine::LogInfo("CheckStreamingAssets: " + listPath);
    co_await engine::NextFrame();
    const std::optional<std::string> text = engine::ReadFile(listPath);
    if (!text) {
        Log("File Open Error:" + listPath + " cannot be read");
        co_return;
    }
    Log(fmt::format("FIle Open success:{0}", text->size()));
    const std::optional<AssetListInfo> shipped = TryParse(*text, listPath);
    if (!shipped) co_return;

    streamingAssetListInfo = *shipped;
    const std::optional<AssetListInfo> updates = CompareNewVersionResList(persistentAssetListInfo, *shipped);
    // Told before any bundle is fetched, and also when there is nothing to update; the second
    // argument is then empty.
    startCall(persistentAssetListInfo, updates);
    if (updates) {
        Log("开始更新！！！");
        engine::StartTask(this, DownloadFromStreamingAssets(*updates));
    } else {
        // Needed without updates too, since this is the step that leads on to the server or
        // reports the end.
        DownloadFromStreamingAssetsComplete();
        Log("首包资源版本号已经最新，不需要更新了！");
    }
}

Task<> VersionResManagerBack::DownloadFromStreamingAssets(AssetListInfo newAssetListInfo) {
    Log(fmt::format("开始更新 首包资源 数量:{0} 大小:{1}", newAssetListInfo.abInfoList.size(),
                    newAssetListInfo.TotalSize()));
    auto copying = FetchAll(newAssetListInfo, &VersionResManagerBack::CopyShipped);
    const AssetListInfo copied = co_await copying;
    // When the server comes next, only the entries are merged, in memory. With local version 1,
    // shipped 2 and server 3, the server's list is still compared with version 1, but bundles just
    // copied with the server's MD5 are not downloaded again.
    UpdatePersistentAssetListInfo(copied, !isUpdateFromCDN);
    DownloadFromStreamingAssetsComplete();
}

Task<bool> VersionResManagerBack::CopyShipped(ABInfo entry) const {
    co_await engine::NextFrame();
    // The name is checked before a path is built from it. `Install` returns a reason on failure,
    // so an empty result means success.
    if (!IsBundleName(entry.abName)) co_return false;
    const std::optional<std::string> bytes = engine::ReadFile(engine::PathInside(streamingResPath, entry.abName));
    co_return bytes && !Install(entry, *bytes);
}

void VersionResManagerBack::DownloadFromStreamingAssetsComplete() {
    if (isUpdateFromCDN) {
        engine::StartTask(this, DownloadFromCDN());
    } else {
        downloadCompleteCall();
    }
}

// The server

Task<> VersionResManagerBack::DownloadFromCDN() {
    auto request = Get(cdnAssetListPath, kLongestList);
    const HttpResponse response = co_await request;
    if (!response.Ok()) LogError("download " + cdnAssetListPath + "!! " + response.error);
    std::optional<AssetListInfo> offered;
    if (response.Ok()) offered = TryParse(response.body, cdnAssetListPath);
    // Covers both a failed request and a damaged list. The check still ends with its callback, and
    // the local bundles stay in use.
    if (!offered) {
        downloadCompleteCall();
        co_return;
    }

    const std::optional<AssetListInfo> updates = CompareNewVersionResList(persistentAssetListInfo, *offered);
    startCall(persistentAssetListInfo, updates);
    if (!updates) {
        downloadCompleteCall();
        Log("CDN 资源版本号 已经最新，不需要更新了！");
        co_return;
    }
    Log(fmt::format("开始更新 CDN 资源 数量:{0} 大小:{1}", updates->abInfoList.size(), updates->TotalSize()));
    auto downloading = FetchAll(*updates, &VersionResManagerBack::Download);
    const AssetListInfo downloaded = co_await downloading;
    UpdatePersistentAssetListInfo(downloaded, true);
    downloadCompleteCall();
}

Task<bool> VersionResManagerBack::Download(ABInfo entry) const {
    const std::string source = engine::JoinUrl(cdnResPath, entry.abName);
    // Starts out as a failure, so a refused name skips the request and takes the same error path
    // as a failed download.
    HttpResponse response{{}, "No bundle may have this name"};
    if (IsBundleName(entry.abName)) {
        // The listed size is the most that is accepted; a shorter body is turned down by
        // `Install`.
        auto request = Get(source, static_cast<std::size_t>(entry.fileSize));
        response = co_await request;
    }
    const std::optional<std::string> error = response.Ok() ? Install(entry, response.body) : response.error;
    if (error) {
        LogError("download " + source + "!! ");
        LogError(fmt::format("download error!!  {0} {1} length:{2}", *error, entry.abName, response.body.size()));
    }
    co_return !error;
}

// Both sources

/// Gives what may be entered in the local list.
Task<AssetListInfo> VersionResManagerBack::FetchAll(AssetListInfo updates, Fetch fetch) {
    AssetListInfo fetched;
    const std::int64_t total = updates.TotalSize();
    std::int64_t done = 0;
    for (std::size_t i = 0; i < updates.abInfoList.size(); ++i) {
        // The reference stays valid across the waits because the coroutine owns `updates` and does
        // not change it.
        const ABInfo& entry = updates.abInfoList[i];
        if (entry.abName.empty()) continue;
        auto fetching = (this->*fetch)(entry);
        const bool isInstalled = co_await fetching;
        if (isInstalled) {
            fetched.abInfoList.push_back(entry);
            // A bundle that the shipped files could not give is no longer a failure once the
            // server has given it.
            failed_.erase(entry.abName);
        } else {
            failed_.insert(entry.abName);
        }
        done += entry.fileSize;
        downloadCall(done, total);
        // 50 of 200 bytes give 25; a total of 0 gives 100 instead of a division by zero.
        const float percent = total > 0 ? static_cast<float>(done) / static_cast<float>(total) * 100 : 100;
        Log(fmt::format("No.{0} abName:{1} downloadProgress: {2}/{3} progress:{4}", i + 1, entry.abName, done, total,
                        percent));
    }
    // With local version 3 and offered version 4, a single name left in `failed_`, even from the
    // earlier source, keeps the version at 3. The next check then still sees 4 as newer.
    fetched.version = failed_.empty() ? updates.version : persistentAssetListInfo.version;
    co_return fetched;
}

std::optional<std::string> VersionResManagerBack::Install(const ABInfo& entry, std::string_view bytes) const {
    if (!entry.Matches(bytes)) return "The size or the MD5 is not that of the list";
    try {
        // The order matters: bytes that do not match leave both list and bundle alone, and the
        // entry is struck before the write. If the program ends between the two steps, the stored
        // list no longer names the bundle, so an entry cannot describe other bytes.
        StrikeFromStoredList(entry.abName);
        engine::WriteFileDurably(engine::PathInside(persistentResPath, entry.abName), bytes);
    } catch (const engine::Error& error) {
        return error.what();
    }
    return std::nullopt;
}

}  // namespace dormant
