#pragma once

#include <string_view>

#include "engine/ui/Component.h"
#include "engine/ui/Loader.h"
#include "engine/ui/Package.h"

/// Small helpers for UI packages, and a pool of loaders that play movie clips.
namespace shell::UIUtl {

/// Makes `T` the class of a package's item.
template <class T>
void Regist(const std::string& url) {
    engine::ui::Package::RegisterClass<T>(url);
}
template <class T>
void Regist(std::string_view pkgName, std::string_view resName) {
    Regist<T>(engine::ui::Package::Url(pkgName, resName));
}
/// Unloads a package that came from an asset bundle of its own. None of the game's does.
void RemoveUI(std::string_view pkgName);

engine::ui::Component& AddChild(engine::ui::Component& self, engine::ui::Component& parent);
/// Places `self` so that it would lie in the middle of `target` as its child.
void AlignCenter(engine::ui::Component& self, const engine::ui::Component& target);

/// A pooled loader of this size that shows the clip, added to `parent` unless that is null.
engine::ui::Loader* CreateMc(float width, float height, std::string_view pkgName, std::string_view resName,
                             engine::ui::Component* parent);
/// Plays from the second frame to the last, `repeat` times. `call` joins the end handlers; an empty one clears them.
void Play(engine::ui::Loader& loader, int repeat, const engine::ui::Listener::Handler& call = {});
/// Plays the clip once, calls back, and gives the loader back to the pool: forget it in the callback.
engine::ui::Loader* PlayMcOnce(float width, float height, std::string_view pkgName, std::string_view resName,
                               engine::ui::Component* parent, engine::Callback<> CompleteCall = {});

/// These do nothing for null, or for a loader that is back in the pool. No end handler is called.
void StopMcAndReturnPool(engine::ui::Loader* loader);
void ReturnMcByLoader(engine::ui::Loader* loader);
void ReturnMcByMovieClip(const engine::ui::MovieClip* clip);
/// Null unless the clip's loader is handed out.
[[nodiscard]] engine::ui::Loader* GetLoaderByMc(const engine::ui::MovieClip* clip);

}  // namespace shell::UIUtl
