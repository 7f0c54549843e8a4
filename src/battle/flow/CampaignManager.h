#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "battle/units/Handle.h"
#include "host/coroutine/Coroutine.h"
#include "host/object/Component.h"

namespace quintet {

class Character;
class EnemyPositions;
class WorldLayouts;
struct ConfigWorld;
struct EnemyWaveConfig;

// Turns a campaign level into its enemies: the world's layout, one wave at a time with a short
// pause between enemies, each enemy levelled by the level's place in its world, the countdown to
// the next wave, and the director's win and next-wave questions.
class CampaignManager : public host::Component {
public:
    static constexpr float kNextWaveRate = 30.0f;
    static constexpr float kSpawnPause = 0.1f;
    static constexpr float kEnemyScale = 0.8f;

    // Tier 1..7 of a level inside its world: four levels a tier, the 25th the seventh.
    static int Tier(int level);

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

    // The layouts read: the game data's, or the ones a test hands in.
    void SetWorldLayouts(const WorldLayouts* layouts) { m_LayoutSource = layouts; }

    EnemyPositions* m_EnemyPoisitons = nullptr;
    const ConfigWorld* m_ConfigWorld = nullptr;
    const EnemyWaveConfig* m_LevelConfig = nullptr;
    // Every enemy of the level in spawn order, the dead ones too.
    std::vector<Handle<Character>> m_Characters;
    int world = 0;
    int currentLevel = 0;
    int currentWave = 0;
    int totalWave = 0;
    float nextWaveRate = kNextWaveRate;
    float timeUntilNextWave = 0.0f;
    bool IsGenerateDone = false;
    std::function<void()> onWaveGenerationDone;

private:
    const WorldLayouts* Layouts() const;
    host::Coroutine SpawnWave();
    // Logs a template name the layout names and nothing holds, once per name.
    void ReportMissing(const std::string& name);

    const WorldLayouts* m_LayoutSource = nullptr;
    std::set<std::string, std::less<>> m_ReportedMissing;
};

}  // namespace quintet
