/*
 * Generates C++ classes from interface markup in a temporary folder and checks the text of the
 * files. The fixture writes two packages, of which Shop refers to components of Common; Generate
 * adds the items under test to Shop, reads the packages, models their classes together and returns
 * the written files by name. Nothing is compiled.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "support/TemporaryFolder.h"
#include "ui/classes/ClassWriter.h"

namespace bake {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;

class ClassGeneratorTest : public ::testing::Test {
protected:
    ClassGeneratorTest() {
        Write("ui/Common/package.xml",
              "<package id='common00' code='shell/common'><component name='Bar' id='b'/>"
              "<button name='Plain'><text name='title'/></button></package>");
        Write("ui/Shop/package.xml", "<package id='shop0000' code='screens/shop'/>");
    }

    void Write(const std::string& name, const std::string& text) const {
        // A stream does not make folders, so they come first. The stream is a temporary and closes
        // at the end of its statement, so the text is complete before it is read.
        std::filesystem::create_directories((folder_.Path() / name).parent_path());
        std::ofstream(folder_.Path() / name) << text;
    }

    [[nodiscard]] GeneratedFiles Generate(const std::string& shopItems) const {
        Write("ui/Shop/Main.xml", "<package>\n" + shopItems + "</package>");
        std::vector<PackageSource> packages;
        for (const auto& folder : PackageFolders(folder_.Path() / "ui"))
            packages.push_back(PackageSource::Read(folder));
        GeneratedFiles files;
        // The packages are modelled in one go because a field in Shop may have a type from Common.
        // The source folder is passed along so that classes written by hand can be found.
        for (const PackageModel& package : ModelClasses(packages, folder_.Path() / "src")) WriteClasses(package, files);
        return files;
    }

private:
    test::TemporaryFolder folder_;
};

TEST_F(ClassGeneratorTest, FieldsHaveTheTypeOfTheirItemWhoeverWritesIt) {
    // This stands for a class written by hand. Its place in a subfolder and its name are what
    // counts, as the file is empty.
    Write("src/shell/common/bars/UI_Bar.h", "");
    const GeneratedFiles files = Generate(
        "<button name='Main' id='m' extends='Common.Plain'><controller name='c_State' pages='2'/>"
        "<group><Common.Bar name='itemBar'/><Common.Plain name='btn_Go'/></group>"
        "<slider name='volume'><image name='grip'/></slider></button>");
    // Main inherits title from Plain and gets fields for items inside a group, but not for the
    // grip, which belongs to the slider. Plain has no class of its own, so btn_Go is an engine
    // button. The address joins the package id and the item id.
    EXPECT_THAT(files.at("screens/shop/UI_Main.h"),
                AllOf(HasSubstr("class UI_Main : public engine::ui::Button"), HasSubstr("\"ui://shop0000m\""),
                      HasSubstr("#include \"shell/common/bars/UI_Bar.h\""), HasSubstr("shell::UI_Bar* itemBar"),
                      HasSubstr("engine::ui::Button* btn_Go"), HasSubstr("engine::ui::Controller* c_State"),
                      HasSubstr("engine::ui::TextField* title"), Not(HasSubstr("grip"))));
    // Bar is written by hand, so only its base class is generated, and that creates the derived
    // UI_Bar. A generated UI_Bar.h would compete with the existing one.
    EXPECT_THAT(files.at("shell/common/UI_BarBase.h"), HasSubstr("static UI_Bar* CreateInstance"));
    EXPECT_FALSE(files.contains("shell/common/UI_Bar.h"));
    EXPECT_THAT(files.at("CommonBinder.cpp"), AllOf(HasSubstr("RegisterClass<UI_Bar>"), Not(HasSubstr("Plain"))));
}

TEST_F(ClassGeneratorTest, AFaultNamesItsFileAndLine) {
    // Markup of one line each, with a part of the message it must cause. A name inside a group
    // clashes with one outside, since both become fields of the same class.
    const std::pair<std::string, std::string> cases[]{
        {"<component name='A'><Common.Gone/></component>", "refers to no component"},
        {"<component name='A'><text name='a'/><group><image name='a'/></group></component>", "already uses"},
        {"<component name='A'><text name='a b'/></component>", "cannot be a field"},
        {"<component name='A' extends='A'/>", "extends itself"},
        {"<component name='A'/><label name='A'/>", "name of another item"},
        {"<component name='A' id='1'/><label name='B' id='1'/>", "id of another item"},
    };
    for (const auto& [source, message] : cases) {
        const std::string& xml = source;  // A lambda may not capture a structured binding in every compiler.
        EXPECT_THAT([&] { return Generate(xml); }, ::testing::ThrowsMessage<engine::ui::MarkupError>(
                                                       AllOf(HasSubstr("Shop/Main.xml:2"), HasSubstr(message))));
    }
}

}  // namespace
}  // namespace bake
