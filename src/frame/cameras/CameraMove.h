#pragma once

#include "engine/scene/SceneObject.h"
#include "frame/notices/INotice.h"

namespace frame {

/// A camera that glides between a near and a far position.
class CameraMove : public engine::Behaviour, public INotice {
public:
    engine::Vector3 posOut{0};
    engine::Vector3 posIn{0};
    float moveSpeed = 10;  ///< Each frame covers its length in seconds times this of the way that is left.

    static void Describe(auto& field) {
        field("posOut", &CameraMove::posOut);
        field("posIn", &CameraMove::posIn);
        field("moveSpeed", &CameraMove::moveSpeed);
    }

protected:
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    void ChangeCityCameraHandler(int type) { _currentPos = type != 0 ? posOut : posIn; }

    engine::Vector3 _currentPos{0};  ///< Where it is heading.
};

}  // namespace frame
