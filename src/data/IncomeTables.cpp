/*
 * Values a campaign level by summing, over its wave entries, the gold of one enemy times the
 * number fielded, and turns that value into offline income. Each entry goes from template name to
 * enemy id to "Enemy" row, and a break in that chain drops only that entry.
 */
#include "data/IncomeTables.h"

#include <cmath>

#include "host/log/Log.h"

namespace quintet {

BigNumber IncomeTables::GetGoldEarnByWave(int level) const {
    const EnemyWaveConfig* waves = m_WorldLayouts.GetLevelConfig(level);
    if (waves == nullptr) return BigNumber(0);
    // Five levels share a tier: levels 1 to 5 of a world give 0, levels 6 to 10 give 1.
    const int tier = (WorldLayouts::LevelInWorld(level) - 1) / 5;
    const int world = WorldLayouts::WorldOfLevel(level);
    BigNumber gold(0);
    for (const WaveConfig& entry : waves->waves) {
        if (entry.amount <= 0) continue;
        const EnemyTemplateInfo* enemy = m_EnemyTemplates.Find(entry.prefab);
        if (enemy == nullptr) {
            if (m_ReportedTemplates.insert(entry.prefab).second)
                host::Log::Warning("Enemy template \"" + entry.prefab + "\" is unknown; it adds no gold");
            continue;
        }
        const EnemyDataConfig* config = m_Enemies ? m_Enemies->GetEnemyData(enemy->m_EnemyID) : nullptr;
        if (config == nullptr) {
            if (m_ReportedEnemies.insert(enemy->m_EnemyID).second)
                host::Log::Warning("Enemy " + std::to_string(enemy->m_EnemyID) + " of template \"" + entry.prefab +
                                   "\" is not in \"Enemy\"; it adds no gold");
            continue;
        }
        // An enemy fielded past its own world is levelled by the worlds between, as the campaign
        // levels it, so replayed and reused layouts keep paying more world after world.
        const int enemyLevel = tier + 5 * (world - (config->world > 0 ? config->world : world));
        gold = gold + config->GetGold(enemyLevel) * BigNumber(entry.amount);
    }
    return gold;
}

BigNumber IncomeTables::GetOfflineIncome(int level, double secondsAway) const {
    // NaN fails both range comparisons below, so it has to become 0 here.
    double seconds = std::isnan(secondsAway) ? 0.0 : secondsAway;
    if (seconds < 0.0) seconds = 0.0;
    if (seconds > kMaxOfflineSeconds) seconds = kMaxOfflineSeconds;
    // At the cap this pays 28,800 / 240 = 120 times the level's gold.
    return GetGoldEarnByWave(level) / BigNumber(240) * BigNumber(seconds);
}

}  // namespace quintet
