#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/Neighbours.h"
#include "data/files/DataFileManager.h"
#include "data/proxies/DataProxyManager.h"
#include "engine/platform/KeyValueStore.h"
#include "support/DocumentKeys.h"
#include "support/RuntimeTest.h"

namespace test {

/// Stored texts by key.
using Documents = std::map<std::string, std::string>;

/// A test that begins with the tables loaded and the save documents and proxies of a new player running, over a store
/// in memory. The tables are the game's own, so the test's CMakeLists.txt must say PACKAGE.
class DataTest : public RuntimeTest {
protected:
    /// A toast that the player's data asked for.
    struct Toast {
        tables::LanID id;
        std::vector<std::string> args;
        bool operator==(const Toast&) const = default;
    };

    void SetUp() override { BootData(); }

    /// Override it to play on other tables.
    virtual void ProvideTables() { MountShippedPackage(); }
    /// Override it to plug in the real battle or shell.
    virtual void PlugNeighbours() { data::Neighbours::Inst().toasts = std::make_shared<ToastList>(toasts); }

    void BootData() {
        ProvideTables();
        PlugNeighbours();
        data::DataFileManager::Inst().InitData();
        data::DataProxyManager::Inst().InitData();
    }

    /// Starts as a new process would that found these texts in its store.
    void RestartWith(const Documents& documents) {
        RestartRuntime();
        for (const auto& [key, text] : documents) Store().SetString(key, text);
        BootData();
    }

    /// Saves, and gives the ten texts.
    static Documents Save() {
        EXPECT_TRUE(data::DataFileManager::Inst().SaveFile());
        return Stored();
    }

    void SaveAndRestart() { RestartWith(Save()); }

    static Documents Stored() {
        Documents documents;
        for (const char* key : kDocumentKeys) documents[key] = Store().GetString(key);
        return documents;
    }

    static engine::KeyValueStore& Store() { return engine::Instance<engine::KeyValueStore>(); }

    std::vector<Toast> toasts;

private:
    class ToastList : public data::IToasts {
    public:
        explicit ToastList(std::vector<Toast>& shown) : shown_(shown) {}
        void ShowMsgById(tables::LanID id, const std::vector<std::string>& args) override {
            shown_.push_back({id, args});
        }

    private:
        std::vector<Toast>& shown_;
    };
};

}  // namespace test
