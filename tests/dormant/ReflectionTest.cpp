/*
 * Checks access to members by name: filling one object from another, calling operations, watching
 * a bag of properties and saving to a file. The structs list their members in Expose, and the
 * tests reach them through that list. Two routes differ in strictness: a value object converts
 * what it is given, while ReflexUtl wants the right type. The last two tests use a data object
 * that keeps one property in its bag and the rest in plain fields.
 */
#include "DormantTest.h"
#include "dormant/Errors.h"
#include "dormant/reflection/BaseData.h"
#include "dormant/reflection/BaseVo.h"
#include "dormant/reflection/ReflexUtl.h"

namespace dormant {

// Several tests expect this type to be called dormant::Hero, so renaming or moving it means
// changing them as well.
struct Hero : Exposed<Hero, BaseVo> {
    int level = 1;
    float speed = 0;
    std::string name;
    bool isBrave = false;
    std::shared_ptr<BaseVo> squire;
    Value note;

    [[nodiscard]] int Power() const { return level * 10; }
    int Train(int levels) { return level += levels; }
    void Retire() { level = 0; }

    static void Expose(auto& members) {
        members.Field("level", &Hero::level);
        members.Field("speed", &Hero::speed);
        members.Field("name", &Hero::name);
        members.Field("isBrave", &Hero::isBrave);
        members.Field("squire", &Hero::squire);
        members.Field("note", &Hero::note);
        // Has no setter, so setting it by name throws.
        members.Property("Power", &Hero::Power);
        members.Operation("Train", &Hero::Train);
        members.Operation("Retire", &Hero::Retire);
    }
};

namespace {

/// A hero's fields as other types.
struct Row : Exposed<Row> {
    // The blank and the plus sign are accepted when this text is read as an integer.
    std::string level = " +7";
    int speed = 3;
    float name = 1.5F;
    std::shared_ptr<Hero> squire = std::make_shared<Hero>();
    bool note = true;
    // Hero has no such member, and filling a hero from a row passes over it.
    int other = 9;

    static void Expose(auto& members) {
        members.Field("level", &Row::level);
        members.Field("speed", &Row::speed);
        members.Field("name", &Row::name);
        members.Field("squire", &Row::squire);
        members.Field("note", &Row::note);
        members.Field("other", &Row::other);
    }
};

/// A field that cannot take a text.
struct Flag : Exposed<Flag> {
    bool isBrave = true;

    static void Expose(auto& members) { members.Field("isBrave", &Flag::isBrave); }
};

struct Purse : Exposed<Purse, BaseData> {
    using BaseData::GetProperty;
    using BaseData::SetProperty;

    // The quotes inside the text show that a save escapes them.
    std::string owner = "\"Liu\"";
    std::vector<int> debts{1, 2};
    std::shared_ptr<Hero> guard;

    // Read from the bag and converted, so a stored text "12" gives 12 and a coin never set gives
    // 0.
    [[nodiscard]] int Coin() const { return GetProperty("Coin").As<int>(); }
    void SetCoin(int coin) { SetProperty("Coin", coin); }

    static void Expose(auto& members) {
        members.Field("owner", &Purse::owner);
        members.Field("debts", &Purse::debts);
        members.Field("guard", &Purse::guard);
        members.Property("Coin", &Purse::Coin, &Purse::SetCoin);
    }
};

class ReflectionTest : public test::DormantTest, public engine::Trackable {
public:
    void First(const Value& value) { heard += "a" + value.ToString() + " "; }
    void Second(const Value& value) { heard += "b" + value.ToString() + " "; }

protected:
    std::string heard;
    Hero hero;
    Purse purse;
};

TEST_F(ReflectionTest, AValueObjectConvertsWhatItIsGiven) {
    const Row row;
    hero.InitData(&row);
    // Filling from null changes nothing, as the values checked next are still those of the row.
    hero.InitData(nullptr);
    // The squire stays empty although the row has one: InitData does not carry this object over,
    // while SetValue below does.
    EXPECT_EQ(std::tie(hero.level, hero.speed, hero.name, hero.squire), std::tuple(7, 3.0F, "1.5", nullptr));
    EXPECT_EQ(hero.note.As<std::string>(), "true");
    EXPECT_THROW(hero.InitData(std::make_unique<Flag>().get()), engine::Error);
    EXPECT_FALSE(hero.isBrave);

    hero.SetValue("squire", row.squire);
    hero.SetValue("name", row.squire);
    hero.SetValue("unknown", 1);
    EXPECT_EQ(hero.squire, row.squire);
    // An object given to a text field leaves the name of its type.
    EXPECT_EQ(hero.name, "dormant::Hero");
    // The last text is one more than the largest 32-bit int. A refused text leaves the level at 7.
    for (const char* notAnInteger : {"", "1.5", "7a", "+-1", "2147483648"}) {
        EXPECT_THROW(hero.SetValue("level", notAnInteger), FormatError) << notAnInteger;
    }
    EXPECT_EQ(hero.level, 7);
}

TEST_F(ReflectionTest, MembersAndOperationsAreReachedByName) {
    EXPECT_EQ(ReflexUtl::CallFunction(hero, "Train", 2).As<int>(), 3);
    // Holds the operation that was called last.
    EXPECT_EQ(ReflexUtl::_toObjetMethod()->name, "Train");
    EXPECT_EQ(ReflexUtl::GetValue(hero, "Power").As<int>(), 30);
    ReflexUtl::CallFunction(hero, "Retire");
    EXPECT_EQ(hero.level, 0);
    EXPECT_THROW(ReflexUtl::CallFunction(hero, "Train"), engine::Error);
    EXPECT_THROW(ReflexUtl::CallFunction(hero, "Fly"), engine::Error);

    ReflexUtl::SetValue(&purse, 5, "Coin");
    EXPECT_EQ(purse.Coin(), 5);
    EXPECT_THROW(ReflexUtl::SetValue(&hero, 5, "Power"), engine::Error);
    // No conversion on this route: the text "5" is refused for an int, which hero.SetValue would
    // accept.
    EXPECT_THROW(ReflexUtl::SetValue(&hero, "5", "level"), engine::Error);
    // An unknown name is logged and not thrown, unlike an unknown operation.
    ReflexUtl::SetValue(&hero, 5, "age");
    EXPECT_EQ(Logged("proName not exist!  proName: age instance:dormant::Hero"), 1);
    EXPECT_TRUE(ReflexUtl::GetValue(hero, "age").IsNone());
}

TEST_F(ReflectionTest, ATypeFoundByNameIsFilledFromAnotherObject) {
    EXPECT_EQ(ReflexUtl::GetTypeByName("dormant::Hero"), nullptr);
    ReflexUtl::AddType(TypeOf<Hero>());
    const Type& type = *ReflexUtl::GetTypeByName("dormant::Hero");
    hero.level = 4;
    hero.squire = std::make_shared<Hero>();

    const auto copy = std::dynamic_pointer_cast<Hero>(ReflexUtl::GetInstance(hero, type));
    // The squire is shared and not cloned, as both pointers are equal.
    EXPECT_EQ(std::tie(copy->level, copy->squire), std::tie(hero.level, hero.squire));
    // The purse has no level, and the new hero gets 0 rather than the 1 it starts with: members
    // that the source lacks are overwritten too.
    EXPECT_EQ(std::dynamic_pointer_cast<Hero>(ReflexUtl::GetInstance(purse, type))->level, 0);
}

TEST_F(ReflectionTest, TheBagTellsOfEveryValueButTheVerySame) {
    // The last argument asks for an immediate call with the current value, which gives the "a0".
    purse.Bind("Coin", {this, &ReflectionTest::First}, true);
    purse.Bind("Coin", {this, &ReflectionTest::Second});
    // Binding the same method again adds nothing, so each change is heard once as a and once as b.
    purse.Bind("Coin", {this, &ReflectionTest::First});
    purse.SetCoin(1);
    purse.SetCoin(1);
    EXPECT_EQ(std::exchange(heard, {}), "a0 a1 b1 a1 b1 ");

    purse.UnBind("Coin", {this, &ReflectionTest::First});
    const auto object = std::make_shared<Hero>();
    const Value text = "12";
    // Both empty values are told, as are equal numbers above. The object and the text are told
    // once each, since their second copy refers to the very same thing; the forced call after the
    // loop tells the text again.
    for (const Value& value : {Value(), Value(), Value(object), Value(object), text, text}) {
        purse.SetProperty("Coin", value);
    }
    purse.SetProperty("Coin", text, true);
    EXPECT_EQ(heard, "b b bdormant::Hero b12 b12 ");
    EXPECT_EQ(purse.Coin(), 12);
    EXPECT_THROW(std::ignore = purse.GetProperty("Undeclared"), engine::Error);
}

TEST_F(ReflectionTest, ASaveReplacesItsFileWholeAndStaysInTheDataFolder) {
    const std::filesystem::path file = dataFolder / "purse.txt";
    purse.SaveDataToLocal("purse");
    // Neither the empty guard nor the Coin appears in the file.
    const std::string first = R"({"owner":"\"Liu\"","debts":[1,2]})";
    EXPECT_EQ(engine::ReadFile(file), first);

    purse.guard = std::make_shared<Hero>();
    // The guard becomes its own squire, so the save must come to an end on a cycle.
    purse.guard->squire = purse.guard;
    // A folder that is not empty blocks the name of the partial file. The save then fails before
    // it touches the old file, which keeps its first content.
    std::filesystem::create_directories(dataFolder / "purse.txt.partial/in the way");
    EXPECT_THROW(purse.SaveDataToLocal("purse"), engine::Error);
    EXPECT_EQ(engine::ReadFile(file), first);
    std::filesystem::remove_all(dataFolder / "purse.txt.partial");
    purse.SaveDataToLocal("purse");
    EXPECT_THAT(engine::ReadFile(file).value(), testing::HasSubstr(R"("guard":{"level":1,"speed":0.0,)"));
    // Breaks the cycle of shared pointers, which would otherwise keep the hero alive for good.
    purse.guard->squire = nullptr;

    EXPECT_THROW(purse.SaveDataToLocal("../purse"), engine::Error);
    // Also shows that no partial file is left behind by the successful save.
    EXPECT_THAT(engine::ListFiles(folder.Path()), testing::ElementsAre("data/purse.txt"));
}

}  // namespace
}  // namespace dormant
