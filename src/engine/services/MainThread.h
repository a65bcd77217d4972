#pragma once

#include <functional>
#include <memory>

namespace engine {

/// A way back to the main thread for a kit's callbacks. Make it on the main thread; its copies work from any.
class MainThread {
public:
    MainThread();

    [[nodiscard]] bool IsCurrent() const;
    /// Runs `work` at once on the main thread; from another thread, in the next frame.
    void Run(std::function<void()> work) const;

private:
    struct Mailbox;

    std::shared_ptr<Mailbox> mailbox_;
};

}  // namespace engine
