#pragma once

#include "battle/mirror/KeySet.h"
#include "engine/entities/Simulation.h"

/// These keep the unit entities in step with their records, of which they write nothing but `UnitState`. An entity
/// whose record is gone is left alone.
namespace battle {

/// Puts each living unit where its agent is; out of reach of its target it also turns along its way, and runs.
class UnitMoveSystem final : public engine::System {
public:
    void Update(const engine::SystemContext& context) override;

private:
    struct MovementJob;
};

/// Turns the units that began an attack to their targets, and asks for their attack clip.
class UnitAttackCheckSystem final : public engine::System {
public:
    void Update(const engine::SystemContext& context) override;

private:
    KeySet attackers_;
};

/// Asks, once, for the death clip of a unit that has no hit points left.
class UnitDeadCheckSystem final : public engine::System {
public:
    void Update(const engine::SystemContext& context) override;

private:
    struct CheckDeadJob;
};

/// Starts the clips that were asked for, and falls back to idling when one is over.
class UnitAniSystem final : public engine::System {
public:
    void Update(const engine::SystemContext& context) override;

private:
    struct AniPlayJob;
};

/// Reports each unit whose death clip is over, and removes it. Must run after `UnitAniSystem` in the same update:
/// by the next one the unit would be idling again.
class UnitDeadSystem final : public engine::System {
public:
    void Update(const engine::SystemContext& context) override;
};

/// Flashes a unit red when it is hit, and turns it black when it is killed.
class UnitHitMaterialSystem final : public engine::System {
public:
    void Update(const engine::SystemContext& context) override;

    [[nodiscard]] bool IsHitUnit(int key) const { return hit_.Contains(key); }
    [[nodiscard]] bool IsDeathUnit(int key) const { return killed_.Contains(key); }

private:
    KeySet hit_;
    KeySet killed_;
};

}  // namespace battle
