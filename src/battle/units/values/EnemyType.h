#pragma once

namespace quintet {

// What an enemy is in a wave; bosses take half a refreshed control buff, bosses drop items.
enum class EnemyType { CREEP = 0, MEDIUM = 1, TOWER = 2, TRAP = 3, BOSS = 4, BIG_BOSS = 5 };

}  // namespace quintet
