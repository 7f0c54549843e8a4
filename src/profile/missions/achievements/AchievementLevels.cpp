/*
 * Holds the fixed target and reward ladders and picks one by achievement kind. A row's position is
 * the level, counted from 0, and the targets rise from row to row.
 */
#include "profile/missions/achievements/AchievementLevels.h"

#include <array>

namespace quintet {

namespace {

// Each pair is target, then reward: level 3 here asks for 500 and pays 10. Keep the array size
// equal to the number of rows, because a larger size would compile and leave {0, 0} rows at the
// end, whose zero target counts as complete at once.
constexpr std::array<AchievementLevel, 21> kKilledEnemy = {{
    {20, 5}, {100, 10}, {200, 10}, {500, 10}, {1000, 15}, {2000, 15}, {4000, 20}, {6000, 20}, {10000, 30},
    {15000, 30}, {20000, 30}, {30000, 40}, {50000, 40}, {75000, 40}, {100000, 50}, {150000, 50}, {200000, 50},
    {300000, 100}, {500000, 150}, {750000, 200}, {1000000, 300}}};
constexpr std::array<AchievementLevel, 11> kKilledBoss = {{
    {1, 5}, {10, 10}, {50, 15}, {100, 20}, {200, 30}, {300, 40}, {500, 40}, {750, 50}, {1000, 50}, {1500, 50},
    {2000, 100}}};
constexpr std::array<AchievementLevel, 21> kLevelUpHero = {{
    {10, 5}, {50, 10}, {100, 10}, {200, 10}, {300, 15}, {400, 20}, {500, 20}, {650, 20}, {800, 25}, {1000, 25},
    {1200, 30}, {1400, 30}, {1600, 40}, {1800, 40}, {2000, 50}, {2200, 50}, {2400, 50}, {2600, 50}, {2800, 50},
    {3000, 50}, {3500, 50}}};
constexpr std::array<AchievementLevel, 4> kRankUpHero = {{{2, 50}, {3, 100}, {4, 200}, {5, 300}}};
constexpr std::array<AchievementLevel, 16> kSpinBoxUpgrade = {{
    {5, 10}, {20, 10}, {50, 15}, {100, 15}, {200, 20}, {500, 25}, {750, 25}, {1000, 30}, {1250, 35}, {1500, 40},
    {2000, 50}, {2500, 50}, {3000, 65}, {3500, 75}, {4000, 75}, {5000, 100}}};
constexpr std::array<AchievementLevel, 16> kEpicBox = {{
    {5, 20}, {20, 25}, {50, 30}, {100, 35}, {150, 40}, {200, 45}, {250, 50}, {300, 60}, {400, 75}, {500, 100},
    {750, 150}, {1000, 150}, {1500, 200}, {2000, 200}, {3500, 250}, {5000, 250}}};
constexpr std::array<AchievementLevel, 11> kBossFight = {{
    {1, 10}, {10, 15}, {50, 20}, {100, 30}, {200, 40}, {300, 50}, {500, 50}, {750, 50}, {1000, 50}, {1500, 100},
    {2000, 100}}};

}  // namespace

std::span<const AchievementLevel> AchievementLevels(int kind) {
    switch (kind) {
        case 2: return kKilledEnemy;
        case 3: return kKilledBoss;
        case 4: return kLevelUpHero;
        case 5: return kRankUpHero;
        // Three kinds share this ladder, so editing it changes all of them.
        case 6: case 7: case 10: return kSpinBoxUpgrade;
        case 8: return kEpicBox;
        case 9: return kBossFight;
        // Kind 1 ends here too; on an empty ladder the base UpdateAchievementInfo leaves target
        // and reward as they are. The other spans view constants that last for the whole program,
        // so callers may keep them.
        default: return {};
    }
}

}  // namespace quintet
