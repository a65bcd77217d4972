/*
 * Sets the hosted flag on the drawables that the tree holds now.
 */
#include "engine/render/Drawable.h"

#include "engine/scene/SceneObject.h"

namespace engine {

void SetHosted(SceneObject& object, bool isHosted) {
    for (Drawable* drawable : object.GetAllInTree<Drawable>()) drawable->isHosted_ = isHosted;
}

}  // namespace engine
