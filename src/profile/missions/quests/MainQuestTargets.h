#pragma once

namespace quintet {

// The kill targets of random main quests grow by steps every ten quest levels.
int KilledEnemyTarget(int level);
// Summed in single-precision floats and truncated, as the targets have always been.
int KilledBossTarget(int level);

}  // namespace quintet
