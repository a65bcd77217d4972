/*
 * Pools loaders that play movie clips, next to small helpers for packages and layout. CreateMc
 * takes a loader from the queue and enters it in `loaderDic`; ReturnMcByLoader is the one way
 * back, and the other return functions and the end of PlayMcOnce go through it. The lists live in
 * one shared `State`, so all callers draw on the same pool.
 */
#include "shell/effects/UIUtl.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <set>

#include "engine/core/Instance.h"

namespace shell::UIUtl {

using engine::Handle;
using engine::ui::Component;
using engine::ui::Loader;

namespace {

struct State {
    std::set<std::string> bundles;
    /// A loader is its own clip, so the ones handed out need no key. One may be disposed together with its parent.
    std::vector<Handle<Loader>> loaderDic;
    std::deque<Loader*> poolDic;
};

State& GetState() {
    return engine::Instance<State>();
}

Loader* TakeLoader() {
    auto& pool = GetState().poolDic;
    if (pool.empty()) return engine::ui::Make<Loader>();
    Loader* loader = pool.front();
    pool.pop_front();
    return loader;
}

}  // namespace

void RemoveUI(std::string_view pkgName) {
    std::string name(pkgName);
    // The parameter is unsigned because `std::tolower` is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (GetState().bundles.erase("AssetBundles/Android/UI/" + name) > 0) engine::ui::Package::Remove(pkgName);
}

Component& AddChild(Component& self, Component& parent) {
    parent.AddChild(&self);
    return self;
}

void AlignCenter(Component& self, const Component& target) {
    // A `self` of 200 by 100 in a target of 800 by 600 goes to (300, 250); one larger than the
    // target gets negative coordinates.
    self.SetPosition((target.Size() - self.Size()) * 0.5F);
}

Loader* CreateMc(float width, float height, std::string_view pkgName, std::string_view resName, Component* parent) {
    Loader* loader = TakeLoader();
    loader->SetSize({width, height});
    loader->SetUrl(engine::ui::Package::Url(pkgName, resName));
    if (parent != nullptr) parent->AddChild(loader);
    // A reused loader was hidden when it came back.
    loader->SetVisible(true);
    // Drops the handles of disposed loaders, which would otherwise pile up.
    std::erase(GetState().loaderDic, nullptr);
    GetState().loaderDic.emplace_back(loader);
    return loader;
}

void Play(Loader& loader, int repeat, const engine::ui::Listener::Handler& call) {
    loader.Play(1, -1, repeat);
    call ? loader.onPlayEnd.Add(call) : loader.onPlayEnd.Clear();
}

Loader* PlayMcOnce(float width, float height, std::string_view pkgName, std::string_view resName, Component* parent,
                   engine::Callback<> CompleteCall) {
    Loader* loader = CreateMc(width, height, pkgName, resName, parent);
    // If the callback has already given the loader back, the return after it finds the loader
    // unlisted and does nothing.
    Play(*loader, 1, {loader, [loader, call = std::move(CompleteCall)] {
                          call();
                          // The callback may have given the loader back and got it again for another clip.
                          if (!loader->IsPlaying()) ReturnMcByLoader(loader);
                      }});
    return loader;
}

void StopMcAndReturnPool(Loader* loader) {
    ReturnMcByLoader(loader);
}

void ReturnMcByLoader(Loader* loader) {
    // The erase is also the test: it removes nothing for a loader that is not handed out, which
    // keeps one from entering the pool twice.
    if (loader == nullptr || std::erase(GetState().loaderDic, loader) == 0) return;
    loader->SetVisible(false);
    loader->onPlayEnd.Clear();
    loader->RemoveFromParent();
    loader->SetUrl("");  // So that the next clip starts afresh, even if it is the same one.
    GetState().poolDic.push_back(loader);
}

void ReturnMcByMovieClip(const engine::ui::MovieClip* clip) {
    ReturnMcByLoader(GetLoaderByMc(clip));
}

Loader* GetLoaderByMc(const engine::ui::MovieClip* clip) {
    for (const auto& loader : GetState().loaderDic) {
        // The null test keeps a null clip from matching a loader that has none.
        if (loader && loader->Clip() == clip && clip != nullptr) return loader.Get();
    }
    return nullptr;
}

}  // namespace shell::UIUtl
