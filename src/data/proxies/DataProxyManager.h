#pragma once

#include <concepts>

#include "data/TypeRegistry.h"
#include "data/proxies/IDataProxy.h"
#include "frame/Singleton.h"

namespace data {

/// Starts the nine data proxies in their fixed order. An error of one ends the pass and reaches the caller.
class DataProxyManager : public frame::Singleton<DataProxyManager> {
public:
    /// Registers the proxies and then runs them; follows `DataFileManager::InitData`. Only the first call does
    /// anything.
    void InitData();

    /// Keeps the proxy, which must last as long as the game, and calls its `Init`.
    template <std::derived_from<IDataProxy> T>
    void Regist(T& instance) {
        dataProxyDic_.Put(typeid(T), &instance);
        instance.Init();
    }

    /// `Init` on all, then `Run` on all: moves the proxies to the documents that are live now.
    void Reload();

private:
    void RunAll();

    bool isInit_ = false;
    TypeRegistry<IDataProxy*> dataProxyDic_;
};

}  // namespace data
