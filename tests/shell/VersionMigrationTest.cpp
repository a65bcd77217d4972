/*
 * Runs the store's migration to version 1.3.0 from a table of stored versions, and checks for each
 * what is reported, which keys survive and that the new version is written back.
 */
#include "shell/boot/VersionMigration.h"

#include "engine/platform/KeyValueStore.h"
#include "support/RuntimeTest.h"

namespace shell {
namespace {

using VersionMigrationTest = test::RuntimeTest;

TEST_F(VersionMigrationTest, OnlyAVersionThatIsPlainlyTooOldIsWiped) {
    // The wiped rows, 1.2.5 and 2.0, have a second number below 3. 1.10.0 is kept because 10 is
    // compared as a number; as text it would sort before 3. Where the second part is absent or not
    // a plain number, as in 7 or 1.2b.0, the store counts as updated but keeps its data.
    const struct {
        const char* stored;
        bool updated;
        bool wiped;
    } cases[] = {{"", false, false},      {"1.3.0", false, false}, {"1.3.1", true, false}, {"1.2.5", true, true},
                 {"2.0", true, true},     {"1.10.0", true, false}, {"7", true, false},     {"1.x.0", true, false},
                 {"1.2b.0", true, false}, {"1..0", true, false}};
    auto& store = engine::Instance<engine::KeyValueStore>();
    engine::Instance<engine::Application>().version = "1.3.0";
    for (const auto& [stored, updated, wiped] : cases) {
        SCOPED_TRACE(stored);
        store.SetString("AppVersion", stored);
        store.SetString("PlayerFile", "player");
        store.SetString("ItemFile", "items");
        store.SetString("ItemFile.damaged.1", "kept");
        store.SetInt("TimeFile.damaged.1", 400);
        store.SetString("TimeFile.damaged.2", "kept too");
        // There is no number 3, so a search that stopped at the first gap would miss this key.
        store.SetString("TimeFile.damaged.4", "kept past a number that the player deleted");
        store.SetString("Extra.damaged.1", "no document's");

        const Migration migration = MigrateStore();
        EXPECT_EQ(migration.isUpdated, updated);
        EXPECT_EQ(migration.isWiped, wiped);
        EXPECT_EQ(store.HasKey("ItemFile"), !wiped);
        EXPECT_EQ(store.GetString("PlayerFile"), "player");
        // What a load set aside waits for the player to mend it, whatever the version.
        EXPECT_EQ(store.GetString("ItemFile.damaged.1"), "kept");
        EXPECT_EQ(store.GetInt("TimeFile.damaged.1"), 400);
        EXPECT_EQ(store.GetString("TimeFile.damaged.2"), "kept too");
        EXPECT_EQ(store.GetString("TimeFile.damaged.4"), "kept past a number that the player deleted");
        EXPECT_EQ(store.HasKey("Extra.damaged.1"), !wiped);
        EXPECT_EQ(store.GetString("AppVersion"), "1.3.0");
    }
}

}  // namespace
}  // namespace shell
