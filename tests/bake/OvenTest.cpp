/*
 * Bakes two small notes in a temporary folder again and again, and counts after each change to a
 * source, an output or the baking code how many jobs ran.
 */
#include "bake/Oven.h"

#include <gmock/gmock.h>

#include "engine/core/Error.h"
#include "engine/platform/Files.h"
#include "support/TemporaryFolder.h"

namespace bake {
namespace {

using testing::HasSubstr;

void PlanNotes(Plan& plan) {
    for (const Path& source : plan.Sources("notes")) {
        plan.Add({source.filename(), {source}, [source](Output& output) {
                      if (ReadSource(source) == "bad") throw engine::Error("unreadable");
                      output.Write(source.filename().string(), ReadSource(source));
                  }});
    }
}

TEST(Oven, BakesOnlyWhatChangedAndLeavesNothingStale) {
    const test::TemporaryFolder root;
    const Path package = root.Path() / "package";
    const auto write = [&](const char* name, const char* text) { engine::WriteFileDurably(root.Path() / name, text); };
    const auto bake = [&] {
        return Bake({{"notes", PlanNotes, {"src/rows", "src/Form.h"}}}, root.Path(), package, "1.0");
    };

    write("assets/notes/a", "one");
    write("assets/notes/b", "two");
    EXPECT_EQ(bake().jobsRun, 2);
    EXPECT_EQ(bake().jobsRun, 0);

    write("assets/notes/a", "uno");
    EXPECT_EQ(bake().jobsRun, 1);
    EXPECT_THAT(ReadSource(package / "manifest.json"), HasSubstr(engine::Sha256("uno")));
    // Spoils the output of b while its source stays the same, so that one job has to run again.
    write("package/Assets/AssetBundles/b", "t");
    EXPECT_EQ(bake().jobsRun, 1);
    // The first path is not in the list given to Bake, so code under tools/bake/notes counts
    // without being named.
    for (const char* code : {"tools/bake/notes/Notes.cpp", "src/rows/Row.h", "src/Form.h"}) {
        write(code, "new code");
        EXPECT_EQ(bake().jobsRun, 2) << code;
    }

    std::filesystem::remove(root.Path() / "assets/notes/b");
    write("assets/notes/a", "bad");
    // A failed job must not pass for done, so the second attempt has to report the same error.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_THAT(bake().errors, testing::ElementsAre("notes: a: unreadable"));
    // Both outputs are gone: b has lost its source, and the a of earlier bakes does not outlive
    // the failure.
    EXPECT_THAT(FilesBelow(package / "Assets"), testing::IsEmpty());
}

}  // namespace
}  // namespace bake
