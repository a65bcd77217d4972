/*
 * Drives the bundle loader against real files in the data folder. The fixture packs a manifest and
 * a few small bundles there, and a callback gathers what is delivered into one string, so that
 * order and missing assets show. The tests then remove, move or cut files to see what the cache
 * still serves, what is only logged and what is thrown.
 */
#include "DormantTest.h"
#include "dormant/bundles/ResManagerBack.h"
#include "engine/ui/Package.h"

namespace dormant {
namespace {

using frame::TextAsset;
using testing::HasSubstr;
using testing::ThrowsMessage;

class BundleLoaderTest : public test::DormantTest {
protected:
    BundleLoaderTest() {
        // army and arms need each other, so following the dependencies must stop at a bundle
        // already met; spy points outside the folder.
        Put("AssetBundles", {{{AssetBundleManifest::kAssetName, R"({"type": "AssetBundleManifest", "dependencies":
            {"army.ab": ["arms.ab"], "arms.ab": ["iron.ab", "army.ab"], "spy.ab": ["../secret.ab"]}})"}}});
        Put("army.ab", {{{"motto.txt", "to\narms"}, {"empty.txt", ""}}});
        Put("arms.ab", {});
        Put("iron.ab", {});
    }

    [[nodiscard]] std::string PathOf(std::string_view name) const { return dataFolder / "AssetBundles" / name; }
    void Put(std::string_view name, const AssetBundle& bundle) {
        engine::WriteFileDurably(PathOf(name), bundle.Pack());
    }
    void Load(const std::string& bundle, const std::string& asset) { loader.LoadAbRes<TextAsset>(bundle, asset, note); }

    ResManagerBack& loader = ResManagerBack::Inst();
    std::string heard;
    const ResManagerBack::AssetCall<TextAsset> note = [this](const std::shared_ptr<const TextAsset>& asset) {
        heard += asset ? asset->text + ";" : "none;";
    };
};

TEST_F(BundleLoaderTest, ABundleIsLoadedOnceWithAllThatItNeeds) {
    Load("army", "motto.txt");
    EXPECT_EQ(loader.assetBundleDic.size(), 3U);
    EXPECT_TRUE(loader.assetBundleDic.contains(PathOf("iron.ab")));

    // With the files gone, whatever still loads must come from memory.
    std::filesystem::remove_all(dataFolder);
    Load("army", "empty.txt");
    engine::StartTask(loader.LoadABResInSteps<TextAsset>("army", "missing.txt", note));
    // An empty text is still delivered, as a bare semicolon, while a missing asset is delivered as
    // null.
    EXPECT_EQ(heard, "to\narms;;none;");
}

TEST_F(BundleLoaderTest, InStepsAMissingBundleIsAWarning) {
    std::filesystem::remove(PathOf("arms.ab"));
    engine::StartTask(loader.LoadABResInSteps<TextAsset>("army", "motto.txt", note));
    engine::StartTask(loader.LoadABResInSteps<TextAsset>("navy", "motto.txt", note));
    engine::StartTask(loader.LoadABResInSteps({"hud", PathOf("hud.ab"), [this] { heard += "hud;"; }}));
    EXPECT_EQ(heard, "");
    RunFrames(3);
    // A missing dependency does not hold the asset back, and iron is loaded although only arms
    // asks for it. The loads for navy and hud make no call at all.
    EXPECT_EQ(heard, "to\narms;");
    EXPECT_EQ(loader.assetBundleDic.size(), 2U);
    EXPECT_EQ(Logged(" === add depends error === "), 1);
    EXPECT_EQ(Logged(" === add ab error ===  " + PathOf("navy.ab")), 1);
    EXPECT_EQ(Logged(" === abPath Failed === " + PathOf("hud.ab")), 1);
}

TEST_F(BundleLoaderTest, DamageAndNamesThatLeaveTheFolderAreErrors) {
    std::filesystem::rename(PathOf("AssetBundles"), PathOf("aside"));
    EXPECT_THAT([&] { Load("army", "motto.txt"); }, ThrowsMessage<engine::Error>("AssetBundles.manifest is empty!!!!"));
    std::filesystem::rename(PathOf("aside"), PathOf("AssetBundles"));

    // Both files exist, so the error cannot come from a missing file, only from the path.
    Put("spy.ab", {});
    Put("../secret.ab", {});
    for (const char* name : {"spy", "../secret"}) {
        EXPECT_THAT([&] { Load(name, "motto.txt"); }, ThrowsMessage<engine::Error>(HasSubstr("leave"))) << name;
    }

    const std::string whole = engine::ReadFile(PathOf("army.ab")).value();
    // Stops short of the full size, so each file is damaged. A failed load must leave nothing in
    // the cache, or the next round would not throw.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        std::ofstream(PathOf("army.ab")) << whole.substr(0, size);
        EXPECT_THROW(Load("army", "motto.txt"), engine::Error) << size;
    }
    EXPECT_EQ(heard, "");
}

TEST_F(BundleLoaderTest, AUiBundleBecomesAPackage) {
    Put("uiexport/camp.ab", {{{"Camp_layout.xml", "<package id='camp0001'><component name='Tent'/></package>"}}});
    std::vector<BundlePtr> given;
    for (int i = 0; i < 2; ++i)
        loader.LoadUIResAsync("Camp", [&](const BundlePtr& bundle) { given.push_back(bundle); });
    // The path uses the lower-case name, while the package keeps Camp.
    const BundlePtr stored = loader.assetBundleDic.at(PathOf("uiexport/camp.ab"));
    EXPECT_THAT(given, testing::ElementsAre(stored, stored));
    EXPECT_TRUE(engine::ui::Package::HasItem("ui://Camp/Tent"));
}

TEST_F(BundleLoaderTest, AShippedResourceIsCached) {
    // The miss is not remembered: once the file exists, the same call finds it.
    EXPECT_EQ(loader.LoadResource<TextAsset>("note.txt"), nullptr);
    engine::WriteFileDurably(shippedFolder / "Assets/AssetBundles/note.txt", "hello");
    const auto loaded = loader.LoadResource<TextAsset>("note.txt");
    EXPECT_EQ(loaded->text, "hello");
    // Compares pointers, so an equal text read a second time would not pass.
    EXPECT_EQ(loader.LoadResource<TextAsset>("note.txt"), loaded);
}

}  // namespace
}  // namespace dormant
