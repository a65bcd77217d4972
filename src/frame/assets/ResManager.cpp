/*
 * Builds template addresses, reads raw bytes from the asset package, and supplies the one-frame
 * wait on which the asynchronous loads rest.
 */
#include "frame/assets/ResManager.h"

#include "engine/assets/AssetPackage.h"

namespace frame {

std::string ResManager::TemplateAddress(std::string_view folder, std::string_view name, std::string_view extension) {
    return fmt::format("Assets/AssetBundles/Objects/{}/{}{}", folder, name, extension);
}

std::optional<std::string> ResManager::Read(const std::string& path) {
    return engine::Instance<engine::AssetPackage>().Read(path);
}

// Taken by value, so the coroutine itself holds the step while it waits.
engine::Task<> ResManager::InNextFrame(std::function<void()> step) {
    auto nextFrame = engine::NextFrame();
    co_await nextFrame;
    step();
}

}  // namespace frame
