#pragma once

#include "engine/scene/SceneObject.h"
#include "frame/notices/INotice.h"

namespace frame {

/// A behaviour whose notice handlers are on the bus exactly while it exists. Overrides of its hooks call the base
/// first.
class MonoSprite : public engine::Behaviour, public INotice {
public:
    bool isInited = false;  ///< Set just before its first frame.
    engine::SceneObject* selfTransform = nullptr;
    engine::SceneObject* selfGameObject = nullptr;

protected:
    void OnCreate() override {
        selfTransform = selfGameObject = &Object();
        DoRegistNotice(true);
    }
    void OnStart() override { isInited = true; }
    /// Registers (true) or removes (false) the handlers.
    virtual void DoRegistNotice(bool /*isRegist*/) {}
    void OnDestroy() override { DoRegistNotice(false); }
};

}  // namespace frame
