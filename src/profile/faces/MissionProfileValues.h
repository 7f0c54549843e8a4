#pragma once

#include "core/BigNumber.h"

namespace quintet {

// The profile values the missions and the tutorial read, and the three all-time counters
// only the achievements raise. The profile implements it.
class MissionProfileValues {
public:
    virtual ~MissionProfileValues() = default;

    // The best passed campaign level (`pw`).
    virtual int GetPassedLevel() const = 0;
    // The player was created with the tutorial on (the profile's `v` is 1).
    virtual bool IsTutorialEnabled() const = 0;
    virtual BigNumber GetGoldEarnFromLastWave() const = 0;
    // Unlocked heroes whose level is at least `level`.
    virtual int CountUnlockedHeroesAtLevel(int level) const = 0;
    virtual int GetHighestHeroRank() const = 0;

    virtual int GetTotalKilledEnemy() const = 0;        // atk
    virtual int GetTotalKilledBoss() const = 0;         // akb
    virtual int GetTotalLevelUpHero() const = 0;        // alh
    virtual int GetTotalSpinnedTime() const = 0;        // ts
    virtual int GetTotalOpennedNormalBox() const = 0;   // ton
    virtual int GetTotalOpennedEpicBox() const = 0;     // toe
    virtual int GetTotalKilledBossFight() const = 0;    // abfk
    virtual int GetTotalUpgradeItem() const = 0;        // tu

    virtual void AddKilledEnemy(int amount) = 0;
    virtual void AddKilledBoss(int amount) = 0;
    virtual void AddKilledBossFight(int amount) = 0;
};

}  // namespace quintet
