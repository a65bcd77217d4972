/*
 * Does the file reading and error logging for the Load template.
 */
#include "frame/assets/BuiltInResources.h"

#include "engine/platform/Files.h"
#include "frame/App.h"
#include "frame/LogUtl.h"

namespace frame {

// An empty result leaves the cache entry empty, so a later Load of that name tries the file again.
std::optional<std::string> BuiltInResources::Read(const std::string& resName) {
    return engine::ReadFile(engine::PathInside(App::streamingAssetsPath() / "Assets/AssetBundles", resName));
}

void BuiltInResources::LogTypeConflict(const std::string& resName, std::type_index stored, std::type_index wanted) {
    LogUtl::LogError(fmt::format("{0}资源类型冲突 已存在:{1} 待加载{2}", resName, engine::FullTypeName(stored),
                                 engine::FullTypeName(wanted)));
}

// Load also comes here when the file was read but DecodeAsset returned null.
void BuiltInResources::LogMissing(const std::string& resName) {
    LogUtl::LogError(resName + "资源不存在");
}

}  // namespace frame
