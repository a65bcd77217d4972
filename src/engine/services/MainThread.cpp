/*
 * Carries work from any thread to the one that built the first copy, through a mailbox that all
 * copies share. Work is run at once on that thread and queued on others, where a coroutine empties
 * the queue each frame.
 */
#include "engine/services/MainThread.h"

#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Task.h"

namespace engine {

struct MainThread::Mailbox {
    const std::thread::id owner = std::this_thread::get_id();
    std::mutex mutex;
    std::vector<std::function<void()>> waiting;

    std::vector<std::function<void()>> TakeAll() {
        const std::scoped_lock lock(mutex);
        // Emptied in one move, so that the work runs with the mutex free and other threads can go
        // on posting.
        return std::exchange(waiting, {});
    }

    // The weak link lets the mailbox die with the last copy; the loop then ends at the next frame.
    static Task<> Deliver(std::weak_ptr<Mailbox> link) {
        for (;;) {
            co_await NextFrame();
            const auto mailbox = link.lock();
            if (!mailbox) co_return;
            for (const auto& work : mailbox->TakeAll()) Guarded(work);
        }
    }
};

MainThread::MainThread() : mailbox_(std::make_shared<Mailbox>()) {
    StartTask(Mailbox::Deliver(mailbox_));
}

bool MainThread::IsCurrent() const {
    return std::this_thread::get_id() == mailbox_->owner;
}

void MainThread::Run(std::function<void()> work) const {
    if (IsCurrent()) {
        work();
        return;
    }
    const std::scoped_lock lock(mailbox_->mutex);
    mailbox_->waiting.push_back(std::move(work));
}

}  // namespace engine
