#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>

#include "data/TypeRegistry.h"
#include "data/files/IFile.h"
#include "engine/core/Error.h"
#include "frame/Singleton.h"

namespace data {

/// Holds the one live instance of each save document, and loads, saves and resets them all together.
class DataFileManager : public frame::Singleton<DataFileManager> {
public:
    /// Registers the ten documents and loads them. Only the first call does anything. The tables must be loadable.
    void InitData();

    template <std::derived_from<IFile> T>
    void RegistFile(std::shared_ptr<T> instance) {
        fileDic_.Put(typeid(T), std::move(instance));
    }

    /// Throws for a type that was never registered.
    template <std::derived_from<IFile> T>
    [[nodiscard]] std::shared_ptr<T> GetFile() const {
        auto file = std::static_pointer_cast<T>(fileDic_.Find(typeid(T)));
        if (!file) throw engine::Error("The save document {} is not registered.", T::kKey);
        return file;
    }

    /// A document that cannot be read starts from its defaults, and what was stored, text or number, moves to a key of
    /// its own that nothing overwrites: "ItemFile.damaged.1", then "ItemFile.damaged.2". One with bytes that are not
    /// UTF-8 is read with U+FFFD in their place, and its text as it was is kept in the same way.
    void LoadFile();
    /// Commits all documents or none. A failure is logged and shown as a toast; the previous save then stands.
    bool SaveFile();
    /// Follow it with `DataProxyManager::Reload`, or the proxies stay on the old documents.
    void ResetFile();
    /// Deletes every key of the store, after which `InitData` works again.
    void DeleteFile();
    /// Deletes every key of the store but `key` and those that `LoadFile` has kept aside, as the store's keys say: a
    /// document's name, ".damaged." and a number, whatever numbers are missing between them.
    static void DeleteAllBut(std::string_view key);

    /// Shows a toast if the load lost anything, and only once. The load itself comes before there is a screen to show
    /// it on, so the boot calls this when it has entered the game.
    void TellOfDamage();

private:
    void Load(IFile& file);
    /// Keeps what `key` holds under the next free side key, puts `replacement` in its place and flushes.
    void SetAside(std::string_view key, std::string_view reason, const std::string& replacement);

    bool isInit_ = false;
    bool hasUntoldDamage_ = false;
    TypeRegistry<std::shared_ptr<IFile>> fileDic_;
};

}  // namespace data
