#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/entities/RenderMesh.h"
#include "tables/ids/ForceType.h"

namespace battle {

/// Also the order of the clips in every unit model.
enum class AnimationIds { None = -1, Idle, Run, Attack, Death };

/// On a unit's root and its rendered parts: the way to its record.
struct UnitData {
    int key = 0;
    tables::ForceType forceType{};
};

/// On a unit's root: the clip that plays, and the one asked for. Times are in seconds.
struct UnitAniData {
    float durTime = 5;  ///< For how long the clip counts as playing.
    float curTime = 0;
    AnimationIds curAniId = AnimationIds::None;
    AnimationIds changeAniId = AnimationIds::Idle;
    float limitAniTime = 0;  ///< Into which the next clip must fit; 0 for its own length.
    bool attEventTriger = false;
};

/// On a unit's rendered parts.
struct UnitHitData {
    bool isHitShow = false;  ///< The red flash is running.
    float durTime = 0;       ///< Seconds of it left.
    int key = 0;
};

/// On a unit's rendered parts and on boxes: the colour of that one instance.
using ECSMaterialPropertyComponent = engine::InstanceColor;

/// On a node of a unit whose children have yet to learn whose they are.
struct AddMaterialPropertyData {
    bool isEnabled = true;
};

/// On a projectile. Times are in seconds.
struct FlyUnitData {
    engine::Vector3 startPos{0};
    engine::Vector3 endPos{0};
    engine::Vector3 halfPos{0};  ///< The curve's control point.
    float durTime = 0;
    float curTime = 0;
};

struct AutoRotateData {
    float rotateSpeed = 0;  ///< Radians per second of real time, about the vertical.
};

struct BoxData {
    int key = 0;
};

/// An entity with this is a request to add that scene to the open ones.
struct SceneLoader {
    std::string SceneReference;
};

}  // namespace battle
