/*
 * Pins down how callbacks compare, store, copy and outlive changes made during their own call, and
 * how events treat handlers that alter them. The global operator new is replaced for the whole
 * program with one that counts, so a test can read the counter before and after building a
 * callback. Counter is the trackable owner that most tests bind to; destroying it must silence its
 * callbacks and empty its handles.
 */
#include "engine/core/Callback.h"

#include <gmock/gmock.h>

#include <array>
#include <cstdlib>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace {
std::size_t allocations = 0;
}  // namespace

// Counted, so that a test can tell what allocates.
void* operator new(std::size_t size) {
    ++allocations;
    // A request for zero bytes must still give a distinct non-null pointer, which malloc(0) does
    // not promise, so one byte is asked for.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
// The sized form needs replacing too, so that memory from malloc goes back to free whichever form
// the compiler calls.
void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

namespace engine {
namespace {

using testing::ElementsAre;

struct Counter : Trackable {
    int total = 0;
    void Add(int amount) { total += amount; }
    // Takes no argument, yet binds to a Callback<int>: a target may ignore what the callback is
    // given.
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
    // Lambdas have no comparison of their own, so only copies of one callback are equal; a second
    // one built from the same lambda is different.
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
    // A handler equal to one already present is not held twice: one call counts one free, and one
    // Remove leaves the event empty.
    event.Add(&CountFree);
    event(1);
    EXPECT_EQ(frees, 1);
    event.Remove(&CountFree);
    EXPECT_TRUE(event.IsEmpty());
}

TEST(Callback, OfAMethodOrASmallLambdaAllocatesNothingAndOutlivesBeingOverwrittenByItsCall) {
    Counter counter;
    Callback<> slot;
    int value = 0;
    int* seen = nullptr;
    const std::size_t before = allocations;
    const Callback<int> add{&counter, &Counter::Add};
    slot = Callback<>{&counter, [&slot, &value, &seen] {
                          // Empties the slot that is running this very lambda. The target must
                          // stay alive until the call returns, or the next line would read a
                          // destroyed capture.
                          slot = {};
                          seen = &value;  // Read from the capture after the callback that held it was emptied.
                      }};
    const Callback<> copy = slot;
    // Compared before the next expectations, so only the three callbacks built since the first
    // reading are measured.
    EXPECT_EQ(allocations, before);

    EXPECT_EQ(copy, slot);
    EXPECT_NE(copy, Callback<>(&counter, [&slot, &value, &seen] {}));
    slot();
    EXPECT_EQ(seen, &value);
    EXPECT_FALSE(slot);
    add(2);
    EXPECT_EQ(counter.total, 2);

    // Plain, but too large to be held in place: it alone can allocate here.
    std::array<int, 16> many{};
    many.back() = 5;
    int heard = 0;
    const std::size_t beforeLarge = allocations;
    Callback<> large{&counter, [many, &heard] { heard = many.back(); }};
    EXPECT_GT(allocations, beforeLarge) << "A target larger than a few pointers lives apart.";
    large();
    EXPECT_EQ(heard, 5);
}

TEST(Callback, MovedFromCallsNothingAndCopiesShareATargetThatChangesItself) {
    int calls = 0;
    const std::string big(40, 'x');
    std::string heard;
    Callback<> small = [&calls] { ++calls; };
    Callback<> large = [big, &heard] { heard += big; };
    for (Callback<>* moved : {&small, &large}) {
        const Callback<> taken = std::move(*moved);
        EXPECT_FALSE(*moved);
        (*moved)();  // NOLINT(bugprone-use-after-move): what is left behind must do nothing.
        taken();
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(heard, big);

    std::vector<int> counts;
    // Copies share one target with its state: two calls through the original and one through the
    // copy count 1, 2, 3, not 1, 2, 1.
    const Callback<> counting = [&counts, count = 0]() mutable { counts.push_back(++count); };
    const Callback<> copy = counting;
    counting();
    counting();
    copy();
    EXPECT_THAT(counts, ElementsAre(1, 2, 3));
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
    // Adding it again moves it to the end, behind the lambda. The call then works on the handlers
    // it began with: second still runs though removed, the new handler does not, and destroying
    // the event midway is allowed.
    event->Add(second);

    (*event)();
    EXPECT_THAT(order, ElementsAre(1, 2));
}

}  // namespace
}  // namespace engine
