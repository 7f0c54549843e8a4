/*
 * Sums a per-level step into kill targets; a level of 0 or less gives 0.
 */
#include "profile/missions/quests/MainQuestTargets.h"

namespace quintet {

int KilledEnemyTarget(int level) {
    long long sum = 0;
    // Levels 1 to 10 add 10 each and 11 to 20 add 15, so level 12 gives 100 + 30 = 130.
    for (int i = 1; i <= level; ++i) sum += 10 + 5 * ((i - 1) / 10);
    return sum > 0x7fffffff ? 0x7fffffff : static_cast<int>(sum);
}

int KilledBossTarget(int level) {
    // Starting at one half makes the final cast round to nearest: level 11 sums to 11.5 and yields
    // 12.
    float sum = 0.5f;
    for (int i = 1; i <= level; ++i) sum += 1.0f + 0.5f * static_cast<float>((i - 1) / 10);
    return static_cast<int>(sum);
}

}  // namespace quintet
