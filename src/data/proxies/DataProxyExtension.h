#pragma once

#include <memory>

#include "data/files/DataFileManager.h"

namespace data {

namespace DataProxyExtension {

/// The document that is live now. A load or a reset replaces it, so a proxy asks again at each `Init`.
template <class T>
[[nodiscard]] std::shared_ptr<T> GetFileData() {
    return DataFileManager::Inst().GetFile<T>();
}

}  // namespace DataProxyExtension

}  // namespace data
