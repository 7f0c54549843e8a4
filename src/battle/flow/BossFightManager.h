#pragma once

#include <vector>

#include "battle/units/Handle.h"
#include "data/EnemyWaveConfig.h"
#include "host/object/Component.h"

namespace quintet {

class BossFightData;
class Character;
class EnemyPositions;
class Hero;

// The boss challenge: an opposing hero built from the profile's boss record, creeps summoned at
// the start and every 20 s, a time limit of 210 s; every hit on the boss is kept in the record.
class BossFightManager : public host::Component {
public:
    void Init(BossFightData& bossFightData);
    void UpdateMode();
    void EnemyFight();
    void Fight();
    void StopFight();
    void ClearEnemy();
    void SummonCreep();
    void FightingTimeUp();
    void OnBossDamaged();
    void OnBossDead();
    // The boss unit is dead: the director's win test in this mode.
    bool IsGoodToWin() const;
    bool IsAllEnemyDead() const;

    EnemyPositions* m_EnemyPoisitons = nullptr;
    std::vector<EnemyWaveConfig> m_CreepSummonWaveConfig;
    BossFightData* m_BossFightData = nullptr;
    std::vector<Handle<Character>> m_Enemies;
    bool IsInMatch = false;
    Handle<Hero> m_CurrentBoss;
    float m_SummonCreepRate = 20.0f;
    float m_SummonTime = 0.0f;
    int m_CurrentWorld = 1;
    int m_BossLevel = 1;
    double m_CurrentFightingTime = 0.0;
    double m_MaxFightingTime = 210.0;
};

}  // namespace quintet
