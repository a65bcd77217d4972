/*
 * Compares the stored version with the running one, wipes a store that is too old, and then
 * records the new version. The old value has to be read before it is overwritten, and the result
 * tells the boot which rewards are due.
 */
#include "shell/boot/VersionMigration.h"

#include <charconv>

#include "data/files/DataFileManager.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/KeyValueStore.h"
#include "frame/App.h"

namespace shell {

namespace {

constexpr std::string_view kVersionKey = "AppVersion";
constexpr std::string_view kVersionCodeKey = "AppVersionCode";
constexpr std::string_view kPlayerKey = "PlayerFile";
constexpr int kLastWipedMinor = 2;

/// False unless the version's second part is plainly a number: in doubt, the save stays.
bool IsTooOld(std::string_view version) {
    // "1.2.7" yields the part "2" and is too old, while "1.3" is not. "1.2b" leaves a letter
    // unparsed and "1" has no dot, so both are kept.
    const std::size_t dot = version.find('.');
    if (dot == std::string_view::npos) return false;
    version.remove_prefix(dot + 1);
    const std::string_view part = version.substr(0, version.find('.'));
    int minor = 0;
    const auto parsed = std::from_chars(part.data(), part.data() + part.size(), minor);
    return parsed.ec == std::errc() && parsed.ptr == part.data() + part.size() && minor <= kLastWipedMinor;
}

}  // namespace

Migration MigrateStore() {
    auto& store = engine::Instance<engine::KeyValueStore>();
    const std::string stored = store.GetString(kVersionKey);

    Migration migration;
    // Without a stored version there is nothing to update from, so a first launch counts as
    // neither updated nor wiped.
    migration.isUpdated = !stored.empty() && stored != frame::App::version();
    migration.isWiped = migration.isUpdated && IsTooOld(stored);
    if (migration.isWiped) data::DataFileManager::DeleteAllBut(kPlayerKey);

    store.SetString(kVersionKey, frame::App::version());
    // A version code that can't be had or stored is only logged; the migration still counts.
    try {
        store.SetInt(kVersionCodeKey,
                     frame::App::Inst().isEditor ? 0 : engine::Instance<engine::Application>().VersionCode());
    } catch (const engine::Error& error) {
        engine::LogInfo(error.what());
    }
    return migration;
}

}  // namespace shell
