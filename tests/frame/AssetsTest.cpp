/*
 * Checks how assets are found by name and type, loaded at once or later, and pooled or placed as
 * models. The tests write small assets with AddAsset or mount the shipped package, then ask
 * ResManager or ResUtl for them. Several repeat a request after a load, a return or a scene
 * change, so the order of the steps is part of what is tested.
 */
#include "engine/ui/Package.h"
#include "frame/App.h"
#include "frame/assets/ResManager.h"
#include "frame/assets/ResUtl.h"
#include "frame/configs/GameConfig.h"
#include "frame/configs/LogConfig.h"
#include "support/RuntimeTest.h"

namespace frame {
namespace {

using engine::SceneObject;
using AssetsTest = test::RuntimeTest;

TEST_F(AssetsTest, AnAssetThatIsMissingOrOfAnotherKindIsNull) {
    auto& assets = ResManager::Inst();
    // With no package mounted yet the load throws; once one is mounted, a missing name or a wrong
    // type gives null instead.
    EXPECT_THROW(static_cast<void>(assets.LoadConfigSync<GameConfig>("GameConfig")), engine::Error);

    MountShippedPackage();
    EXPECT_FALSE(assets.LoadConfigSync<LogConfig>("GameConfig"));
    EXPECT_EQ(assets.LoadConfigSync<GameConfig>("GameConfig")->separatorColon, ":");
    // Asked again now that the asset has been loaded as GameConfig, which must not change the
    // answer for the wrong type.
    EXPECT_FALSE(assets.LoadConfigSync<LogConfig>("GameConfig"));
    EXPECT_FALSE(assets.LoadConfigSync<engine::AudioClip>("LogConfig"));
    EXPECT_FALSE(assets.LoadConfigSync<GameConfig>("Nothing"));
}

TEST_F(AssetsTest, AnAsynchronousLoadCallsBackInALaterFrame) {
    AddAsset("Dictionary/logs.asset", R"({"type": "LogConfig", "Log": false})");
    ResManager::Asset<LogConfig> loaded;
    ResManager::Inst().LoadDictionaryAsync<LogConfig>(
        "logs", [&](ResManager::Asset<LogConfig> asset) { loaded = std::move(asset); });
    // The callback must not run inside the call itself, so nothing has arrived before a frame
    // passes.
    EXPECT_FALSE(loaded);
    RunFrames();
    ASSERT_TRUE(loaded);
    EXPECT_FALSE(loaded->Log);
}

TEST_F(AssetsTest, ABuiltInResourceIsTriedAgainAfterAFailure) {
    engine::Instance<engine::Application>().packageFolder = folder.Path() / "package";
    App::Inst().isDebug = true;
    auto& assets = ResManager::Inst();
    EXPECT_FALSE(assets.LoadResource<TextAsset>("a.txt"));
    AddAsset("a.txt", "here");
    EXPECT_EQ(assets.LoadResource<TextAsset>("a.txt")->text, "here");
    EXPECT_FALSE(assets.LoadResource<Material>("a.txt"));
    EXPECT_THAT(logLines, testing::ElementsAre("a.txt资源不存在", testing::StartsWith("a.txt资源类型冲突")));
}

TEST_F(AssetsTest, CommonItemsAreFoundOnceThePackageIsLoaded) {
    MountShippedPackage();
    std::string url;
    // url is read with no frame in between, so the callback must have run before LoadUIRes
    // returns.
    ResManager::Inst().LoadUIRes("Common", [&] { url = ResUtl::GetCommonUrl("item_coin"); });
    EXPECT_TRUE(engine::ui::Package::HasItem(url));
    EXPECT_EQ(ResUtl::GetCommonUrl("no_such_icon"), "");
}

TEST_F(AssetsTest, ThePoolHandsOutTheLastReturnedAndForgetsWhatDiedWithItsScene) {
    AddAsset("Objects/Skills/Spark.object", R"({"position": [0, 1, 0]})");
    AddAsset("Scenes/Empty.scene", R"({"objects": []})");
    SceneObject& first = ResUtl::GetSkillModel("Spark");
    SceneObject& second = ResUtl::GetSkillModel("Spark");
    // Makes second a child of first, so returning second has to detach it as well as deactivate
    // it.
    second.SetParent(&first);
    ResUtl::ReturnSkillModel("Spark", first);
    ResUtl::ReturnSkillModel("Spark", second);
    EXPECT_FALSE(second.IsActiveSelf() || second.Parent());
    EXPECT_EQ(&ResUtl::GetSkillModel("Spark"), &second);
    EXPECT_TRUE(second.IsActive());

    engine::Instance<engine::Scenes>().Load("Empty");
    RunFrames();
    // Loading the scene destroyed both pooled objects, so this one must be built from the asset
    // again, at its own position.
    const SceneObject& fresh = ResUtl::GetSkillModel("Spark");
    EXPECT_EQ(fresh.name, "Spark");
    EXPECT_EQ(fresh.Position(), engine::kUp);
    EXPECT_THROW(ResUtl::GetOtherModel("Spark"), engine::Error);
}

TEST_F(AssetsTest, ABuildingStandsAtItsOffset) {
    AddAsset("Objects/Build/Farm.object", "{}");
    // The offset text holds x and z: "2;3.5" becomes (2, 0, 3.5).
    const SceneObject& farm = ResUtl::CreateBuildModel("Farm", nullptr, "2;3.5", 2);
    EXPECT_EQ(farm.localPosition, engine::Vector3(2, 0, 3.5F));
    EXPECT_EQ(farm.localScale, engine::Vector3(2));
    for (const char* offset : {"2", "2;", "a;3"}) {
        EXPECT_THROW(ResUtl::CreateBuildModel("Farm", nullptr, offset, 1), engine::Error) << offset;
    }
}

}  // namespace
}  // namespace frame
