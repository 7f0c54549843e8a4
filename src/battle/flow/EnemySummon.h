#pragma once

#include "battle/units/Handle.h"

namespace host {
class Template;
}

namespace quintet {

class Enemy;
class EnemyPositions;

// How the boss and mine managers bring a guard onto the field, one unit at a time.
class EnemySummon {
public:
    // The pause between a unit's arrival and its joining a fight already running.
    static constexpr float kJoinDelay = 0.1f;

    // A unit of the template from its pool, on a free slot of the formation for its kind and
    // platform (its fighting place), on the enemy side and registered; nullptr (logged) when the
    // template carries no enemy. Its figures are the caller's to set.
    static Enemy* Arrive(const host::Template& prefab, EnemyPositions* positions);
    // Its battle cry, its bar and the summon effect, once its figures are set.
    static void Announce(Enemy& enemy);
    // After the pause: it fights when the director's fight runs and it still lives.
    static void JoinFight(const Handle<Enemy>& enemy);
};

}  // namespace quintet
