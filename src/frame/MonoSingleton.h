#pragma once

#include "engine/core/TypeName.h"
#include "engine/scene/Scenes.h"
#include "frame/MonoSprite.h"

namespace frame {

/// The one behaviour `T`: that of the loaded scenes, or else a new one on an object of its name that survives scenes.
template <class T>
T& FindOrCreateBehaviour() {
    struct Slot {
        engine::Handle<T> inst;
    };
    engine::Handle<T>& inst = engine::Instance<Slot>().inst;
    if (T* known = inst.Get()) [[likely]] {
        return *known;
    }
    auto& scenes = engine::Instance<engine::Scenes>();
    inst = scenes.FindBehaviour<T>();
    if (!inst) {
        engine::SceneObject& object = scenes.Create(engine::ShortTypeName(typeid(T)));
        object.KeepAcrossScenes();
        inst = &object.Add<T>();
    }
    return *inst;
}

/// Base of a behaviour `T` of which there is one, found or made on first use. Main thread only.
template <class T>
class MonoSingleton : public MonoSprite {
public:
    static T& Inst() { return FindOrCreateBehaviour<T>(); }
};

}  // namespace frame
