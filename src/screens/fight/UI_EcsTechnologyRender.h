#pragma once

#include "data/values/Fwd.h"
#include "screens/fight/UI_EcsTechnologyRenderBase.h"

namespace screens::fight {

/// A card taken in the running level, and the troop that it serves.
class UI_EcsTechnologyRender : public UI_EcsTechnologyRenderBase {
public:
    void UpdateTechnology(const data::TechnologyVo& technologyVo);
};

}  // namespace screens::fight
