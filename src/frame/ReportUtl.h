#pragma once

#include "engine/scene/SceneObject.h"
#include "frame/App.h"

namespace frame {

/// Marks a scene object as for debugging only: it is switched off unless the debug switch is on.
class ReportUtl : public engine::Behaviour {
protected:
    void OnCreate() override {
        if (!App::Inst().isDebug) Object().SetActive(false);
    }
};

}  // namespace frame
