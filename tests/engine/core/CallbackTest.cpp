#include "engine/core/Callback.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;

struct Counter : Trackable {
    int total = 0;
    void Add(int amount) { total += amount; }
    void Bump() { ++total; }
};

int frees = 0;
void CountFree() {
    ++frees;
}
void CountOtherFree() {}

TEST(Callback, ComparesByObjectAndMethod) {
    Counter one;
    Counter other;
    const Callback<int> add{&one, &Counter::Add};
    EXPECT_EQ(add, Callback<int>(&one, &Counter::Add));
    EXPECT_NE(add, Callback<int>(&other, &Counter::Add));
    EXPECT_NE(add, Callback<int>(&one, &Counter::Bump));

    const auto nothing = [] {};
    const Callback<int> lambda{&one, nothing};
    EXPECT_EQ(lambda, Callback<int>(lambda));
    EXPECT_NE(lambda, Callback<int>(&one, nothing));
}

TEST(Callback, ComparesFreeFunctionsByFunction) {
    Counter one;
    EXPECT_EQ(Callback<int>(&CountFree), Callback<int>(&CountFree));
    EXPECT_EQ(Callback<int>(&one, &CountFree), Callback<int>(&one, &CountFree));
    EXPECT_NE(Callback<int>(&CountFree), Callback<int>(&CountOtherFree));
    EXPECT_NE(Callback<int>(&CountFree), Callback<int>(&one, &CountFree));

    Event<int> event;
    event.Add(&CountFree);
    event.Add(&CountFree);
    event(1);
    EXPECT_EQ(frees, 1);
    event.Remove(&CountFree);
    EXPECT_TRUE(event.IsEmpty());
}

TEST(Callback, AndHandleNoticeThatTheOwnerIsGone) {
    int calls = 0;
    auto owner = std::make_unique<Counter>();
    const Handle<Counter> handle = owner.get();
    const Callback<> call{owner.get(), [&] { ++calls; }};
    call();
    owner.reset();
    call();

    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->Bump(), Error);
}

TEST(Event, HandlersMayChangeOrDestroyItWhileItIsCalled) {
    std::vector<int> order;
    auto event = std::make_unique<Event<>>();
    const Callback<> second = [&] { order.push_back(2); };
    event->Add(second);
    event->Add([&] {
        order.push_back(1);
        event->Remove(second);
        event->Add([&] { order.push_back(3); });
        event.reset();
    });
    event->Add(second);

    (*event)();
    EXPECT_THAT(order, ElementsAre(1, 2));
}

}  // namespace
}  // namespace engine
