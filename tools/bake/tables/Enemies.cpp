/*
 * Builds one unit row per enemy by taking the balance sheet's row for its troop, from the boss
 * list or the ordinary one, and overwriting or scaling the fields that the enemy's own entry sets.
 */
#include <algorithm>

#include "bake/tables/Rows.h"

namespace bake {

void AddEnemies(const Sources& sources, Rows& rows) {
    for (const EnemySource& enemy : sources.enemies) {
        const Balance& balance = sources.balance;
        // A copy, so the scaling below leaves the balance sheet's row untouched for the next enemy
        // of the same troop. Nth throws for a troop that the list lacks.
        tables::EcsUnitDicVo row = Nth(enemy.boss ? balance.bosses : balance.enemies, enemy.troop, "troop");
        row.Id = enemy.id;
        row.Name = enemy.name;
        row.UnitType = enemy.troop;
        row.ForeType = enemy.boss ? tables::ForceType::BlueBoss : tables::ForceType::Blue;
        row.Model = enemy.model;
        row.ModelScale = enemy.scale;
        row.Hp = Rounded(row.Hp * enemy.health);
        row.Attack = Rounded(row.Attack * enemy.attack);
        row.AttackNum = std::max(row.AttackNum, 1);
        row.CriticalHitRate = 100;
        row.Skills = enemy.skills;
        if (enemy.bombards) row.AttackId = tables::AttackId::ID_3;
        rows.Add(std::move(row));
    }
}

}  // namespace bake
