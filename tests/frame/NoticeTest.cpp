/*
 * Checks the delivery of notices by name and the two kinds of singleton. The fixture is itself the
 * receiver: its handlers append to heard, and Send delivers a notice and hands back what was
 * heard. Registration order, argument types and changes made during a delivery all show up in that
 * list. The singleton tests count constructions or received notices to tell one instance from
 * another.
 */
#include "frame/MonoSingleton.h"
#include "frame/Singleton.h"
#include "support/RuntimeTest.h"

namespace frame {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using testing::ThrowsMessage;

// Has the same value as the int 2 used in the test, so a silent conversion to int would be heard
// as "2".
enum class Troop { Archers = 2 };

struct Soldier {
    int strength = 1;
};
struct Horse {
    int speed = 9;
};
// Soldier is the second base, so a Rider pointer has to be adjusted to reach it. Passing the
// address on unchanged would typically read speed, 9, instead of strength, 1.
struct Rider : Horse, Soldier {};

class NoticeTest : public test::RuntimeTest, public engine::Trackable, public INotice {
public:
    void A() { heard.emplace_back("A"); }
    void B() { heard.emplace_back("B"); }
    // Removes another handler from within a delivery of the same notice.
    void RemoveB() { RegistNotice(false, "go", this, &NoticeTest::B); }
    void Fail() { throw engine::Error("failed"); }
    void Count(int count) { heard.push_back(std::to_string(count)); }
    void Text(const std::string& text) { heard.push_back(text); }
    // The cast needs a std::string inside the any, so a literal has to be stored as a string and
    // not as a const char pointer.
    void Any(const std::any& value) { heard.push_back(std::any_cast<std::string>(value)); }
    void Base(const Soldier* soldier) { Count(soldier->strength); }
    void SharedBase(const std::shared_ptr<Soldier>& soldier) { Count(soldier->strength); }
    void Derived(Rider* rider) { Count(rider->speed); }

    // Empties heard as it returns it, so each call reports its own delivery.
    template <class... Args>
    std::vector<std::string> Send(std::string_view name, const Args&... args) {
        SendNotice(name, args...);
        return std::exchange(heard, {});
    }

    std::vector<std::string> heard;
};

TEST_F(NoticeTest, RegisteringAgainMovesAHandlerToTheEnd) {
    RegistNotice(true, "go", this, &NoticeTest::A);
    RegistNotice(true, "go", this, &NoticeTest::B);
    EXPECT_THAT(Send("go"), ElementsAre("A", "B"));
    RegistNotice(true, "go", this, &NoticeTest::A);
    EXPECT_THAT(Send("go"), ElementsAre("B", "A"));
    EXPECT_THAT(Send("GO"), IsEmpty());
}

TEST_F(NoticeTest, ValuesMustMatchExactlyAndClassesMayBeDerived) {
    RegistNotice(true, "count", this, &NoticeTest::Count);
    EXPECT_THAT(Send("count", 2), ElementsAre("2"));
    EXPECT_THAT(Send("count", Troop::Archers), IsEmpty());
    EXPECT_THAT(Send("count", std::optional(2)), IsEmpty());
    EXPECT_THAT(Send("count", 2, 2), IsEmpty());
    EXPECT_THAT(Send("count"), IsEmpty());

    RegistNotice(true, "text", this, &NoticeTest::Text);
    RegistNotice(true, "any", this, &NoticeTest::Any);
    EXPECT_THAT(Send("text", "literal"), ElementsAre("literal"));
    EXPECT_THAT(Send("any", "literal"), ElementsAre("literal"));
    EXPECT_THAT(Send("any", 2), IsEmpty());

    const auto rider = std::make_shared<Rider>();
    RegistNotice(true, "base", this, &NoticeTest::Base);
    RegistNotice(true, "shared", this, &NoticeTest::SharedBase);
    RegistNotice(true, "derived", this, &NoticeTest::Derived);
    EXPECT_THAT(Send("base", rider.get()), ElementsAre("1"));
    EXPECT_THAT(Send("shared", rider), ElementsAre("1"));
    // The object is a Rider, but it is sent as a Soldier pointer. Conversion goes from derived to
    // base and not back, so the handler is not called.
    EXPECT_THAT(Send("derived", static_cast<Soldier*>(rider.get())), IsEmpty());
}

TEST_F(NoticeTest, ANameHasOneSignatureUntilItsLastHandlerLeaves) {
    using Conflict = NoticeManager::ListenerException;
    RegistNotice(true, "go", this, &NoticeTest::A);
    EXPECT_THAT([this] { RegistNotice(true, "go", this, &NoticeTest::Count); },
                ThrowsMessage<Conflict>(
                    StartsWith("Attempting to add listener with inconsistent signature for event type go.")));
    EXPECT_THAT([this] { RegistNotice(false, "go", this, &NoticeTest::Count); },
                ThrowsMessage<Conflict>(StartsWith("Attempting to remove listener with inconsistent")));
    // Neither refused call may disturb the handler that was already there.
    EXPECT_THAT(Send("go"), ElementsAre("A"));

    // Once A leaves, the name has no handlers and is free to take a new signature.
    RegistNotice(false, "go", this, &NoticeTest::A);
    RegistNotice(true, "go", this, &NoticeTest::Count);
    EXPECT_THAT(Send("go", 1), ElementsAre("1"));

    // An empty callback still occupies the name, and removing a handler from it is then reported
    // as a conflict.
    RegistNotice(true, "empty", engine::Callback<>());
    EXPECT_THAT([this] { RegistNotice(false, "empty", this, &NoticeTest::A); },
                ThrowsMessage<Conflict>(testing::EndsWith("current listener is null.")));
}

TEST_F(NoticeTest, ADeliveryKeepsItsListAndEndsAtAnError) {
    RegistNotice(true, "go", this, &NoticeTest::RemoveB);
    RegistNotice(true, "go", this, &NoticeTest::B);
    // RemoveB runs first, yet B is still called because this delivery keeps the list it began
    // with. The removal shows in the next Send, where RemoveB finds B already gone and nothing
    // fails.
    EXPECT_THAT(Send("go"), ElementsAre("B"));
    EXPECT_THAT(Send("go"), IsEmpty());

    RegistNotice(true, "go", this, &NoticeTest::Fail);
    RegistNotice(true, "go", this, &NoticeTest::A);
    // The handlers are now RemoveB, Fail and A. The error leaves SendNotice at Fail, so A hears
    // nothing.
    EXPECT_THROW(SendNotice("go"), engine::Error);
    EXPECT_THAT(heard, IsEmpty());
}

struct Quartermaster : Singleton<Quartermaster> {
    Quartermaster() { ++made; }
    static inline int made = 0;
};

// Has no default constructor. Envoy::Inst() still compiles and refuses with an error at run time.
struct Envoy : Singleton<Envoy> {
    explicit Envoy(int /*court*/) {}
};

TEST_F(NoticeTest, APlainSingletonIsMadeOnceOrRefusedEveryTime) {
    Quartermaster::made = 0;
    EXPECT_EQ(&Quartermaster::Inst(), &Quartermaster::Inst());
    EXPECT_EQ(Quartermaster::made, 1);
    // The second attempt shows that a failed creation leaves nothing behind that a later call
    // would return.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THAT([] { static_cast<void>(Envoy::Inst()); },
                    ThrowsMessage<engine::Error>(testing::Eq("Public Constructor No Found in Envoy")));
    }
}

struct Sentry : MonoSingleton<Sentry> {
    int alarms = 0;
    void Alarm() { ++alarms; }
    void DoRegistNotice(bool isRegist) override { RegistNotice(isRegist, "alarm", this, &Sentry::Alarm); }
};

TEST_F(NoticeTest, ABehaviourSingletonIsTheScenesOwnOrElseOutlivesScenes) {
    auto& scenes = engine::Instance<engine::Scenes>();
    AddAsset("Scenes/Empty.scene", R"({"objects": []})");
    const Sentry* placed = &scenes.Create("Post").Add<Sentry>();
    EXPECT_EQ(&Sentry::Inst(), placed);

    scenes.Load("Empty");
    // The Sentry placed in the scene went away with it and no new one exists yet, so this alarm
    // goes uncounted.
    SendNotice("alarm");
    EXPECT_EQ(Sentry::Inst().Object().name, "Sentry");
    SendNotice("alarm");
    scenes.Load("Empty");
    // The Sentry made by Inst() heard the second alarm and survived this load. A fresh instance
    // would show 0 here.
    EXPECT_EQ(Sentry::Inst().alarms, 1);
}

}  // namespace
}  // namespace frame
