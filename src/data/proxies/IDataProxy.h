#pragma once

namespace data {

/// The rules of one feature, over one save document. Both operations come at boot and again for each new game.
class IDataProxy {
public:
    virtual ~IDataProxy() = default;
    /// Takes the live document and rebuilds what is derived from it. May use only the proxies registered earlier.
    virtual void Init() = 0;
    /// Registers notices and timers, and fills the caches that need other proxies. Comes after every proxy's `Init`.
    virtual void Run() = 0;
};

}  // namespace data
