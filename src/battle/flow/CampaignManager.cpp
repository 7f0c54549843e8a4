/*
 * Runs a campaign level as a series of enemy waves. InitLevel resolves the level's layout, empties
 * the unit list and starts the first wave; SpawnWave then brings units in one at a time, pausing
 * after each. Later waves need a call to GenerateNextWave, with IsGoodToGenerateNextWave as the
 * condition. Units are held in m_Characters through handles, since a pooled unit can go back while
 * the list still names it.
 */
#include "battle/flow/CampaignManager.h"

#include <string>

#include "battle/flow/EnemyPositions.h"
#include "battle/flow/IngameManager.h"
#include "battle/units/Enemy.h"
#include "battle/units/EnemyWaitState.h"
#include "core/PrefabManager.h"
#include "core/SimplePool.h"
#include "core/SoundManager.h"
#include "data/ConfigWorld.h"
#include "data/EnemyDataConfig.h"
#include "data/GameData.h"
#include "data/WorldLayouts.h"
#include "battle/flow/faces/BattleHud.h"
#include "host/engine/Seam.h"
#include "host/log/Log.h"
#include "host/object/GameObject.h"
#include "host/time/Time.h"

namespace quintet {

// Groups a world's levels in fours: zero-based positions 0 to 3 give tier 1, 4 to 7 tier 2. Levels
// below 1 count as 1, which keeps the remainder from going negative.
int CampaignManager::Tier(int level) {
    const int n = level < 1 ? 1 : level;
    return ((n - 1) % WorldLayouts::kLevelsPerWorld) / 4 + 1;
}

// An assigned m_LayoutSource takes precedence over GameData; with neither, the result is null and
// callers must check it.
const WorldLayouts* CampaignManager::Layouts() const {
    if (m_LayoutSource != nullptr) return m_LayoutSource;
    const GameData* data = GameData::m_Instance;
    return data != nullptr ? &data->GetWorldLayouts() : nullptr;
}

void CampaignManager::ReportMissing(const std::string& name) {
    // The insert fails for a name already in the set, so each missing enemy is logged once, not
    // once per unit or wave.
    if (!m_ReportedMissing.insert(name).second) return;
    host::Log::Error("Campaign level " + std::to_string(currentLevel) + " names the enemy \"" + name +
                     "\", which no template holds; it is left out");
}

void CampaignManager::InitLevel(int level, std::function<void()> onGenerateDone) {
    // Stopped before any state changes, or a spawner still waiting would add the old level's units
    // to the new list and fire the new callback.
    StopAllCoroutines();
    onWaveGenerationDone = std::move(onGenerateDone);
    if (m_EnemyPoisitons != nullptr) m_EnemyPoisitons->RefreshEnemyPosition();
    currentLevel = level;
    world = WorldLayouts::WorldOfLevel(level);
    // The world's configuration is kept between levels and looked up again only when the world
    // changes or none was found.
    if (m_ConfigWorld == nullptr || m_ConfigWorld->world != world) {
        const WorldLayouts* layouts = Layouts();
        m_ConfigWorld = layouts != nullptr ? layouts->GetWorld(world) : nullptr;
    }
    m_LevelConfig = m_ConfigWorld != nullptr ? m_ConfigWorld->GetLevelConfig(WorldLayouts::LevelInWorld(level)) : nullptr;
    if (m_LevelConfig == nullptr)
        host::Log::Error("Campaign level " + std::to_string(level) + " has no waves in world " + std::to_string(world));
    // GenerateNextWave increments before use, so 0 here makes the first wave number 1.
    currentWave = 0;
    totalWave = m_LevelConfig != nullptr ? m_LevelConfig->GetTotalWave() : 0;
    m_Characters.clear();
    GenerateNextWave();
}

void CampaignManager::GenerateNextWave() {
    ++currentWave;
    // The last wave has no successor to time, so its countdown is 0; the currentWave < totalWave
    // test keeps that 0 from asking for another.
    timeUntilNextWave = currentWave == totalWave ? 0.0f : nextWaveRate;
    StartCoroutine(SpawnWave());
}

host::Coroutine CampaignManager::SpawnWave() {
    // Stays false across the pauses below, so IsGoodToGenerateNextWave cannot allow a second wave
    // while this one is still arriving.
    IsGenerateDone = false;
    if (currentWave != 1)
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayWaveStartFx();
    host::Seam<BattleHud>::Call([this](BattleHud& hud) { hud.SetupUILevel(currentLevel, currentWave, totalWave); });
    const int tier = Tier(currentLevel);
    PrefabManager* prefabs = PrefabManager::Instance();
    const GameData* data = GameData::m_Instance;
    if (m_LevelConfig != nullptr && prefabs != nullptr) {
        // The layout lives as long as the layouts do; the index keeps the walk valid across waits.
        const std::vector<WaveConfig>& list = m_LevelConfig->GetWave(currentWave);
        for (std::size_t entry = 0; entry < list.size(); ++entry) {
            const host::Template* prefab = prefabs->GetEnemyPrefabByName(list[entry].prefab);
            if (prefab == nullptr) {
                ReportMissing(list[entry].prefab);
                continue;
            }
            for (int i = 0; i < list[entry].amount; ++i) {
                host::GameObject* object = prefabs->SpawnPool(prefab, {});
                Enemy* enemy = object != nullptr ? object->GetComponent<Enemy>() : nullptr;
                if (enemy == nullptr) {
                    if (object != nullptr) SimplePool::Despawn(*object);
                    ReportMissing(list[entry].prefab);
                    // The remaining copies would come from the same template, so the whole entry
                    // is dropped rather than tried again.
                    break;
                }
                host::Vector3 at;
                if (m_EnemyPoisitons != nullptr)
                    at = enemy->m_EnemyType == EnemyType::BOSS ? m_EnemyPoisitons->GetFreeBossPosition(enemy->m_Platform)
                                                               : m_EnemyPoisitons->GetFreePosition(enemy->m_Platform);
                object->transform().SetPosition(at);
                object->transform().SetLocalScale({kEnemyScale, kEnemyScale, kEnemyScale});
                enemy->m_FightingPos = at;
                enemy->SetTeam(IngameTeam::Team2);
                enemy->RegisterInScene();
                // The level counts from the world of the row the unit holds as it leaves the pool.
                const EnemyDataConfig* row = data != nullptr ? data->GetEnemyData(enemy->m_EnemyID) : nullptr;
                const int rowWorld = row != nullptr ? row->world : world;
                // Each world beyond the row's own adds five levels: world 3 with a row from world
                // 1 and tier 2 gives (3 - 1) * 5 + 2 = 12. Without a row the difference is 0 and
                // the level is just the tier.
                enemy->InitLevel((world - rowWorld) * 5 + tier, 1);
                enemy->InitDataConfig(world);
                enemy->BattleCry();
                enemy->InitHealthBar();
                enemy->FaceLeft();
                // Listed before the pause, so the unit already counts in IsAllEnemyDead and is
                // reached by EnemyFight and ClearCharacter.
                m_Characters.emplace_back(enemy);
                if (IngameManager* director = IngameManager::Instance()) director->PutSummonEffect(at);
                // The unit may die or return to its pool during the pause, so it is looked up
                // again through the handle instead of through the raw pointer.
                const Handle<Enemy> spawned(enemy);
                co_await host::WaitForSeconds{kSpawnPause};
                const IngameManager* director = IngameManager::Instance();
                Enemy* alive = spawned.Get();
                // Units that arrive before combat stay idle here and are set going by EnemyFight.
                if (alive != nullptr && director != nullptr && director->CurrentPlayState() == PlayState::COMBAT &&
                    !alive->IsDead())
                    alive->Fight();
            }
        }
    }
    IsGenerateDone = true;
    if (onWaveGenerationDone) {
        // Moved out and cleared before the call, so a new callback stored while this one runs is
        // not wiped afterwards.
        std::function<void()> done = std::move(onWaveGenerationDone);
        onWaveGenerationDone = nullptr;
        done();
    }
    // The units may already be dead when the last pause ends, so the win is tested once the flag
    // is set.
    if (IngameManager* director = IngameManager::Instance(); director != nullptr && director->IsGoodToWin()) director->Win();
}

bool CampaignManager::IsGoodToGenerateNextWave() const {
    // The flag comes first because an empty or half-filled list can look like a cleared field
    // while units are still to come.
    return IsGenerateDone && currentWave < totalWave && (IsAllEnemyDead() || timeUntilNextWave <= 0.0f);
}

// Covers the units of all waves so far, as the list is emptied only by InitLevel. An empty list
// counts as all dead.
bool CampaignManager::IsAllEnemyDead() const {
    // A unit its pool handed out again since was dead when it went back.
    for (const Handle<Character>& unit : m_Characters)
        if (const Character* alive = unit.Get(); alive != nullptr && !alive->IsDead()) return false;
    return true;
}

void CampaignManager::UpdateMode() {
    const IngameManager* director = IngameManager::Instance();
    if (director == nullptr || director->CurrentPlayState() != PlayState::COMBAT) return;
    // Counts down only during combat, and can end slightly below zero, hence the <= test in
    // IsGoodToGenerateNextWave.
    if (timeUntilNextWave > 0.0f) timeUntilNextWave -= host::Time::deltaTime();
}

void CampaignManager::EnemyFight() {
    for (const Handle<Character>& unit : m_Characters)
        if (Character* alive = unit.Get(); alive != nullptr && !alive->IsDead()) alive->Fight();
}

// The handles stay listed until the next InitLevel. If this cuts a wave short, IsGenerateDone
// remains false until a later wave finishes spawning.
void CampaignManager::ClearCharacter() {
    // A spawner left running would feed this level's enemies into the next match.
    StopAllCoroutines();
    for (const Handle<Character>& unit : m_Characters) {
        Character* alive = unit.Get();
        // Inactive units are passed over, so a second call does not reset units that are already
        // switched off.
        if (alive == nullptr || !alive->gameObject().activeSelf()) continue;
        alive->Reset();
        alive->Deactive();
    }
}

// Sends the surviving enemies into the wait state without removing them; dead units and those of
// another type are left as they are.
void CampaignManager::MarkLose() {
    for (const Handle<Character>& unit : m_Characters) {
        Character* alive = unit.Get();
        if (alive == nullptr || alive->IsDead() || alive->IngameType() != IngameType::ENEMY) continue;
        if (auto* enemy = dynamic_cast<Enemy*>(alive)) enemy->GetStateMachine().ChangeState(EnemyWaitState::Instance());
    }
}

void CampaignManager::ResetCharacterPosition() {
    if (m_EnemyPoisitons == nullptr) return;
    m_EnemyPoisitons->ResetCharacterPosition();
    m_EnemyPoisitons->RefreshEnemyPosition();
}

}  // namespace quintet
