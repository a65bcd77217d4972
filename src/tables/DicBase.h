#pragma once

#include <memory>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Handle.h"
#include "frame/assets/ResManager.h"

namespace tables {

class IDicBase {
public:
    /// Is told the table's name once it has arrived.
    using LoadComplete = engine::Callback<const std::string&>;

    virtual ~IDicBase() = default;
    virtual void InitDic(std::string name, LoadComplete onComplete) = 0;
    virtual void LoadDic() = 0;
};

/// Loads one table that is stored as a data asset, outside the registry and without waiting for it.
template <class T>
class DicBase : public IDicBase, public engine::Trackable {
public:
    void InitDic(std::string name, LoadComplete onComplete) override {
        tableName = std::move(name);
        loadComplete = std::move(onComplete);
    }

    void LoadDic() override { frame::ResManager::Inst().LoadDictionaryAsync<T>(tableName, {this, &DicBase::Loaded}); }

    std::string tableName;
    std::shared_ptr<const T> dicTable;  ///< Null until it has arrived, and when the asset is missing.
    LoadComplete loadComplete;

private:
    void Loaded(std::shared_ptr<const T> table) {
        dicTable = std::move(table);
        loadComplete(tableName);
    }
};

}  // namespace tables
