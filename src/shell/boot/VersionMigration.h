#pragma once

namespace shell {

struct Migration {
    bool isUpdated = false;  ///< Another version ran last.
    bool isWiped = false;    ///< That was too old, and only the player's own document is left.
};

/// Brings the store from the version that ran last to this one. Nothing reaches the disk before the next save, so the
/// wipe and the new version number are committed together.
Migration MigrateStore();

}  // namespace shell
