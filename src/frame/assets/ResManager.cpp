#include "frame/assets/ResManager.h"

#include "engine/assets/AssetPackage.h"
#include "engine/platform/Files.h"
#include "frame/App.h"
#include "frame/LogUtl.h"

namespace frame {

std::string ResManager::TemplateAddress(std::string_view folder, std::string_view name, std::string_view extension) {
    return fmt::format("Assets/AssetBundles/Objects/{}/{}{}", folder, name, extension);
}

std::optional<std::string> ResManager::Read(const std::string& path) {
    return engine::Instance<engine::AssetPackage>().Read(path);
}

std::optional<std::string> ResManager::ReadBuiltIn(const std::string& resName) {
    return engine::ReadFile(engine::PathInside(App::streamingAssetsPath() / "Assets/AssetBundles", resName));
}

engine::Task<> ResManager::InNextFrame(std::function<void()> step) {
    auto nextFrame = engine::NextFrame();
    co_await nextFrame;
    step();
}

void ResManager::LogTypeConflict(const std::string& resName, std::type_index stored, std::type_index wanted) {
    LogUtl::LogError(fmt::format("{0}资源类型冲突 已存在:{1} 待加载{2}", resName, engine::FullTypeName(stored),
                                 engine::FullTypeName(wanted)));
}

void ResManager::LogMissing(const std::string& resName) {
    LogUtl::LogError(resName + "资源不存在");
}

}  // namespace frame
