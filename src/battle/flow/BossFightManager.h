#pragma once

#include <string_view>
#include <vector>

#include "battle/units/Handle.h"
#include "data/EnemyWaveConfig.h"
#include "host/coroutine/Coroutine.h"
#include "host/math/Vector.h"
#include "data/Platform.h"
#include "host/object/Component.h"
#include "profile/heroes/HeroProfileData.h"

namespace host {
class Template;
}

namespace quintet {

class BossFightData;
class Character;
class Enemy;
class EnemyPositions;
class Hero;

// The boss challenge: an opposing hero built from the profile's boss record, creeps of the
// player's world summoned at the start and every 20 s (each timed summon makes the boss hit 15 %
// harder), a time limit of 210 s; every hit on the boss is kept in the record, so damage done in
// a lost try stays done.
class BossFightManager : public host::Component {
public:
    static constexpr float kSummonCreepRate = 20.0f;
    static constexpr double kMaxFightingTime = 210.0;
    static constexpr float kBonusPerSummon = 15.0f;
    static constexpr float kBossScale = 1.5f;
    static constexpr int kBossSkillLevel = 5;
    static constexpr int kGroupOfThree = 3;
    static constexpr int kGroupOfTwo = 2;
    static constexpr int kBossTitleTextID = 164;

    // The creep lists (the authored ones when none were given) and the heroes' templates are
    // checked once, at the first use after the game has filled its template registry (its first
    // campaign preparation clears this mode): a bad list is refused with an error here rather
    // than failing in a fight.
    void CheckContent();
    void SetCreepSummonWaveConfig(std::vector<EnemyWaveConfig> lists);
    // False (logged) for a record that names no boss, or a boss without a hero template: such a
    // fight is not started.
    bool IsGoodToStart(const BossFightData& bossFightData);

    void Init(BossFightData& bossFightData);
    void UpdateMode();
    void EnemyFight();
    void ClearEnemy();
    void SummonCreep();
    void FightingTimeUp();
    void OnBossDamaged();
    void OnBossDead();

    // The boss unit is dead: the director's win test in this mode.
    bool IsGoodToWin() const;
    bool IsAllEnemyDead() const;

    // Kept for scene data; play does not use them.
    void Fight();
    void StopFight() { IsInMatch = false; }
    host::Vector3 GetBossPosition() const;
    host::Vector3 GetFreePosition(Platform platform) const;
    const host::Template* GetBossPrefabByName(std::string_view name) const;
    Enemy* GenerateBoss(std::string_view name);

    // The creep list of a world: worlds past the authored lists take them in turn; nullptr when
    // there is none or it was refused.
    const EnemyWaveConfig* GetCreepList(int world) const;
    // The bonus the timed summons gave the boss, still on it.
    float BossBonusGiven() const { return m_BonusGiven; }
    const HeroProfileData& BossRecord() const { return m_BossRecord; }

    EnemyPositions* m_EnemyPoisitons = nullptr;
    std::vector<const host::Template*> m_BossPrefabs;
    std::vector<EnemyWaveConfig> m_CreepSummonWaveConfig;
    BossFightData* m_BossFightData = nullptr;
    std::vector<Handle<Character>> m_Enemies;
    bool IsInMatch = false;
    Handle<Hero> m_CurrentBoss;
    float m_SummonCreepRate = kSummonCreepRate;
    float m_SummonTime = 0.0f;
    int m_CurrentWorld = 1;
    int m_BossLevel = 1;
    double m_CurrentFightingTime = 0.0;
    double m_MaxFightingTime = kMaxFightingTime;

private:
    struct CreepList {
        const host::Template* threes = nullptr;
        std::vector<const host::Template*> pairs;
    };

    void ResolveCreepLists();
    Hero* GenerateBoss2();
    void ResetBossRecord(const BossFightData& data);
    host::Coroutine SpawnCreeps(const host::Template* creep, int amount);
    // The timed summons' bonus leaves the boss once: at its death or when the fight is cleared,
    // so the pooled hero brings none of it into its next life.
    void TakeBackBonus();

    // The boss's own record: a locked one would read rank 0. It lives as long as the manager and
    // is rewritten in place, so a pooled boss pointing at it never points at freed memory.
    HeroProfileData m_BossRecord;
    std::vector<CreepList> m_CreepLists;  // by list, resolved from m_CreepSummonWaveConfig
    bool m_ContentChecked = false;
    float m_BonusGiven = 0.0f;
};

}  // namespace quintet
