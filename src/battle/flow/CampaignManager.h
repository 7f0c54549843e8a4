#pragma once

#include <functional>
#include <vector>

#include "battle/units/Handle.h"
#include "host/object/Component.h"

namespace quintet {

class Character;
class EnemyPositions;
struct ConfigWorld;
struct EnemyWaveConfig;

// Turns a campaign level into its enemies: the world's layout, one wave at a time with a short
// pause between enemies, each enemy levelled by the level's place in its world, the countdown to
// the next wave, and the director's win and next-wave questions.
class CampaignManager : public host::Component {
public:
    static constexpr float kNextWaveRate = 30.0f;

    void InitLevel(int level, std::function<void()> onGenerateDone);
    void GenerateNextWave();
    bool IsGoodToGenerateNextWave() const;
    bool IsAllEnemyDead() const;
    bool IsAllWaveGenerate() const { return currentWave >= totalWave; }
    void UpdateMode();
    void Fight() { EnemyFight(); }
    void EnemyFight();
    void ClearCharacter();
    void MarkLose();
    void ResetCharacterPosition();

    EnemyPositions* m_EnemyPoisitons = nullptr;
    const ConfigWorld* m_ConfigWorld = nullptr;
    const EnemyWaveConfig* m_LevelConfig = nullptr;
    std::vector<Handle<Character>> m_Characters;
    int world = 0;
    int currentLevel = 0;
    int currentWave = 0;
    int totalWave = 0;
    float nextWaveRate = kNextWaveRate;
    float timeUntilNextWave = 0.0f;
    bool IsGenerateDone = false;
    std::function<void()> onWaveGenerationDone;
};

}  // namespace quintet
