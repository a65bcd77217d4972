/*
 * Registers UI packages with the toolkit and serves their files. Depending on the App switch,
 * LoadUIRes either leaves the loading to the toolkit or passes it a callback into
 * LoadFuncByBundle, which derives a file's address, records it and reads the bytes from the asset
 * package.
 */
#include "engine/ui/Package.h"
#include "frame/App.h"
#include "frame/LogUtl.h"
#include "frame/Names.h"
#include "frame/assets/ResManager.h"
#include "frame/assets/ResUtl.h"

namespace frame {

using engine::ui::Package;

namespace {
// The folder is the name up to its first underscore: "Common_a" with ".png" gives
// "UIExport/Common/Common_a.png" below the bundle root. A name without an underscore is its own
// folder.
std::string UiFileAddress(std::string_view name, std::string_view extension = {}) {
    return fmt::format("Assets/AssetBundles/UIExport/{}/{}{}", name.substr(0, name.find('_')), name, extension);
}
}  // namespace

void ResManager::LoadUIRes(const std::string& pkgName, const engine::Callback<>& loadComplete) {
    if (App::Inst().isUseEditorLoad) {
        Package::Add(pkgName);
        LogUtl::LogFramework("LoadUIRes：isUseEditorLoad " + UiFileAddress(pkgName), LogUtl::LogType::Blue);
    } else {
        Package::Add(pkgName, [](const std::string& name, const std::string& extension) {
            return Inst().LoadFuncByBundle(name, extension);
        });
    }
    loadComplete();
}

std::optional<std::string> ResManager::LoadFuncByBundle(std::string_view name, std::string_view extension) {
    const std::string& address = _handles.emplace_back(UiFileAddress(name, extension));
    LogUtl::LogFramework("LoadUIRes：modulePath " + address, LogUtl::LogType::Blue);
    return Read(address);
}

std::string ResUtl::GetCommonUrl(std::string_view resName) {
    std::string url = Package::Url(PackageName::Common, resName);
    return Package::HasItem(url) ? url : std::string();
}

}  // namespace frame
