#pragma once

#include <map>
#include <optional>
#include <typeindex>

#include "frame/assets/AssetTypes.h"

namespace frame {

/// An asset of any kind, as a cache keeps it.
struct LoadedAsset {
    std::shared_ptr<const void> asset;
    std::type_index type = typeid(void);

    /// Null when it is of another kind.
    template <class T>
    [[nodiscard]] std::shared_ptr<const T> As() const {
        return type == typeid(T) ? std::static_pointer_cast<const T>(asset) : nullptr;
    }
};

/// A cache of the files shipped with the program, by their names below "Assets/AssetBundles/".
class BuiltInResources {
public:
    /// Null, and a log line, when the file is missing or of another kind.
    template <class T>
    [[nodiscard]] std::shared_ptr<const T> Load(const std::string& resName) {
        LoadedAsset& stored = loaded_[resName];
        if (stored.asset) {
            if (stored.type != typeid(T)) LogTypeConflict(resName, stored.type, typeid(T));
        } else {
            if (auto bytes = Read(resName)) stored = {DecodeAsset<T>(resName, std::move(*bytes)), typeid(T)};
            if (!stored.asset) LogMissing(resName);
        }
        return stored.As<T>();
    }

private:
    static std::optional<std::string> Read(const std::string& resName);
    static void LogTypeConflict(const std::string& resName, std::type_index stored, std::type_index wanted);
    static void LogMissing(const std::string& resName);

    std::map<std::string, LoadedAsset> loaded_;
};

}  // namespace frame
