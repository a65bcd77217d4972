/*
 * Builds and draws each component of the packages found in the asset listing, and fails on an
 * exception or a logged line.
 */
#include <set>

#include "UiTest.h"
#include "engine/render/DrawList.h"

namespace engine::ui {
namespace {

using ShippedPackagesTest = UiTest;

TEST_F(ShippedPackagesTest, EveryComponentBuildsAndDraws) {
    std::set<std::string> packages;
    for (const std::string& address : Instance<AssetPackage>().List("Assets/AssetBundles/UIExport/")) {
        if (address.ends_with("_layout.xml")) packages.insert(std::filesystem::path(address).parent_path().filename());
    }
    // An empty listing would let the loops below pass without checking anything.
    ASSERT_THAT(packages, ::testing::Contains("Kit"));
    for (const std::string& package : packages) {
        Package::Add(package);
        for (const std::string& name : Package::ComponentNames(package)) {
            // Caught for each component, so one fault does not keep the rest from being tried.
            try {
                DrawList list;
                Package::CreateObject(package, name)->DrawAlone(list);
            } catch (const Error& error) {
                ADD_FAILURE() << error.what();
            }
        }
    }
    EXPECT_THAT(logLines, ::testing::IsEmpty());
}

}  // namespace
}  // namespace engine::ui
