/*
 * Starts an additive load for each request entity without waiting for it to finish.
 */
#include "battle/mirror/SceneLoaderSystem.h"

#include "battle/mirror/Components.h"
#include "engine/scene/Scenes.h"

namespace battle {

void SceneLoaderSystem::Update(const engine::SystemContext& context) {
    std::vector<engine::Entity> requests;
    context.world.Each<SceneLoader>([&](engine::Entity request, const SceneLoader& loader) {
        engine::StartTask(
            engine::Instance<engine::Scenes>().LoadAsync(loader.SceneReference, engine::SceneLoad::Additive));
        requests.push_back(request);
    });
    // `Destroy` acts on the world at once, so it has to wait until the walk is over.
    for (const engine::Entity request : requests) context.world.Destroy(request);
}

}  // namespace battle
