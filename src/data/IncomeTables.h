#pragma once

#include <set>
#include <string>

#include "core/BigNumber.h"
#include "data/EnemyTables.h"
#include "data/EnemyTemplateCatalog.h"
#include "data/WorldLayouts.h"

namespace quintet {

// The gold value of a campaign level, from the enemies of its first wave list, and the
// offline income derived from it. Box, wheel and boss-fight gold scale with the same value.
class IncomeTables {
public:
    static constexpr double kMaxOfflineSeconds = 28'800.0;

    // The "Enemy" table the gold is read from (load step 14); it must outlive these
    // tables. Until it is set every level is worth 0.
    void SetEnemyTables(const EnemyTables& enemies) { m_Enemies = &enemies; }

    // Levels below 1 are valued as level 1. A template that is unknown, or whose enemy
    // id the "Enemy" table lacks, adds nothing (logged once).
    BigNumber GetGoldEarnByWave(int level) const;
    // The level's gold / 240 per second away, the seconds held to 0..28,800 so a clock
    // set back never takes gold away.
    BigNumber GetOfflineIncome(int level, double secondsAway) const;

    const WorldLayouts& GetWorldLayouts() const { return m_WorldLayouts; }
    const EnemyTemplateCatalog& GetEnemyTemplates() const { return m_EnemyTemplates; }

private:
    const EnemyTables* m_Enemies = nullptr;
    WorldLayouts m_WorldLayouts;
    EnemyTemplateCatalog m_EnemyTemplates;
    mutable std::set<std::string, std::less<>> m_ReportedTemplates;
    mutable std::set<int> m_ReportedEnemies;
};

}  // namespace quintet
