#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <list>
#include <optional>
#include <utility>

#include "engine/core/Handle.h"

namespace engine {

namespace detail {

/// Where a started sequence stands: the innermost task that waits, and what it waits for.
struct Suspension {
    std::coroutine_handle<> waiting;
    std::function<bool()> isReady;
    bool atFrameEnd = false;
};

struct PromiseBase {
    Suspension* suspension = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;

    struct ReturnToCaller : std::suspend_always {
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> finished) noexcept {
            return finished.promise().caller;
        }
    };

    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }
};

template <class T>
struct Result {
    std::optional<T> value;
    void return_value(T result) { value = std::move(result); }
    T Take() { return std::move(*value); }
};

template <>
struct Result<void> {
    void return_void() {}
    void Take() {}
};

}  // namespace detail

/// A step sequence: a coroutine that the frame loop resumes. It runs once it is awaited by another task or handed to
/// `StartTask`. Take its parameters by value, and name what you await when making it involves a lambda or a string:
/// g++ 12 frees such temporaries twice inside a `co_await` expression.
///
///     auto opened = WaitUntil([&] { return isOpen; });
///     co_await opened;
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::PromiseBase, detail::Result<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : coroutine_(std::exchange(other.coroutine_, nullptr)) {}
    ~Task() {
        if (coroutine_) coroutine_.destroy();
    }

    [[nodiscard]] bool await_ready() const { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
        coroutine_.promise().suspension = caller.promise().suspension;
        coroutine_.promise().caller = caller;
        return coroutine_;
    }
    T await_resume() {
        if (coroutine_.promise().error) std::rethrow_exception(coroutine_.promise().error);
        return coroutine_.promise().Take();
    }

private:
    friend class TaskScheduler;
    explicit Task(std::coroutine_handle<promise_type> coroutine) : coroutine_(coroutine) {}

    std::coroutine_handle<promise_type> coroutine_;
};

/// Something for a task to await; made by the functions below.
struct [[nodiscard]] Wait {
    std::function<bool()> isReady;
    bool atFrameEnd = false;

    [[nodiscard]] bool await_ready() const { return !atFrameEnd && isReady(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) {
        *waiting.promise().suspension = {waiting, isReady, atFrameEnd};
    }
    void await_resume() const {}
};

Wait NextFrame();
/// Until this frame's updates are over, just before its objects are destroyed.
Wait EndOfFrame();
/// Game time. Always at least until the next frame.
Wait WaitSeconds(float seconds);
/// Real time: goes on while the game is paused.
Wait WaitRealSeconds(float seconds);
/// Asks now, and then once a frame.
Wait WaitUntil(std::function<bool()> condition);

/// Runs the task's first step at once and the others in later frames. Its error is reported, not thrown.
void StartTask(Task<> task);
/// The same, but the task is dropped where it stands once `owner` is gone.
void StartTask(const Trackable* owner, Task<> task);

/// The started tasks, for the frame loop. Reached as `Instance<TaskScheduler>()`.
class TaskScheduler {
public:
    void Start(Lifetime owner, Task<> task);
    /// Resumes the tasks whose wait is over, in the order in which they were started.
    void Resume(bool atFrameEnd);
    void Clear() { running_.clear(); }

private:
    struct Running {
        Lifetime owner;
        Task<> task;
        detail::Suspension suspension;
    };
    static void Advance(Running& running);

    std::list<Running> running_;
};

}  // namespace engine
