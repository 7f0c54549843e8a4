#include "battle/flow/MineChallengeManager.h"

#include <algorithm>
#include <string>

#include "battle/flow/EnemyPositions.h"
#include "battle/flow/EnemySummon.h"
#include "battle/flow/IngameManager.h"
#include "battle/flow/faces/BattleHud.h"
#include "battle/units/Enemy.h"
#include "battle/units/EnemyWaitState.h"
#include "core/EventManager.h"
#include "core/Messages.h"
#include "core/PrefabManager.h"
#include "core/Yielders.h"
#include "data/EnemyDataConfig.h"
#include "data/GameData.h"
#include "host/engine/Seam.h"
#include "host/log/Log.h"
#include "profile/faces/MissionNotifier.h"
#include "profile/missions/MissionTargetID.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"

namespace quintet {
namespace {

// The enemy template a guard's id names; nullptr when its row or template is missing.
const host::Template* GuardTemplate(int enemyID, std::string* fault) {
    const GameData* data = GameData::Instance();
    const EnemyDataConfig* row = data != nullptr ? data->GetEnemyData(enemyID) : nullptr;
    if (row == nullptr) {
        if (fault != nullptr) *fault = "names enemy " + std::to_string(enemyID) + ", which the \"Enemy\" table lacks";
        return nullptr;
    }
    const PrefabManager* prefabs = PrefabManager::Instance();
    const host::Template* prefab = prefabs != nullptr ? prefabs->GetEnemyPrefabByName(row->GetPrefabName()) : nullptr;
    if (prefab == nullptr && fault != nullptr)
        *fault = "names enemy " + std::to_string(enemyID) + ", whose template \"" + row->GetPrefabName() + "\" is missing";
    return prefab;
}

// The world before the first, so a guard takes the first row of its template's rows.
constexpr int kFirstRowWorld = -1;

}  // namespace

void MineChallengeManager::CheckContent() {
    if (m_ContentChecked) return;
    m_ContentChecked = true;
    const GameData* data = GameData::Instance();
    if (data == nullptr) return;
    for (const auto& [floor, config] : data->m_MineBossConfigs) {
        for (int id : config.enemies) {
            std::string fault;
            if (GuardTemplate(id, &fault) != nullptr) continue;
            host::Log::Error("Mine challenge of floor " + std::to_string(floor) + " " + fault + "; the floor is refused");
            m_RefusedFloors.insert(floor);
            break;
        }
    }
}

bool MineChallengeManager::IsGoodToChallenge(int mineID) {
    CheckContent();
    const GameData* data = GameData::Instance();
    const MineBossConfig* config = data != nullptr ? data->GetMineBossConfig(mineID) : nullptr;
    if (config == nullptr || m_RefusedFloors.count(mineID) != 0) {
        host::Log::Error("Mine floor " + std::to_string(mineID) +
                         (config == nullptr ? " has no challenge" : " was refused at start-up") +
                         "; the mine challenge is not started");
        return false;
    }
    return true;
}

void MineChallengeManager::Init(int mineID) {
    m_MineID = mineID;
    m_Enemies.clear();
    IsGenerateDone = false;
    if (!IsGoodToChallenge(mineID)) return;
    StartCoroutine(SpawnGuards(GameData::Instance()->GetMineBossConfig(mineID)));
}

host::Coroutine MineChallengeManager::SpawnGuards(const MineBossConfig* config) {
    IsGenerateDone = false;
    const int level = config->level;
    const std::vector<int> enemies = config->enemies;
    for (int id : enemies) {
        const host::Template* prefab = GuardTemplate(id, nullptr);
        Enemy* enemy = prefab != nullptr ? EnemySummon::Arrive(*prefab, m_EnemyPoisitons) : nullptr;
        if (enemy == nullptr) continue;
        enemy->InitLevel(level, 1);
        // The listed id only picks the template; the figures are the template's first row.
        if (!enemy->InitDataConfig(kFirstRowWorld)) {
            enemy->Deactive();
            continue;
        }
        EnemySummon::Announce(*enemy);
        const Handle<Enemy> summoned(enemy);
        m_Enemies.push_back(summoned);
        co_await Yielders::Get(EnemySummon::kJoinDelay);
        EnemySummon::JoinFight(summoned);
    }
    IsGenerateDone = true;
    // Every guard may already have fallen while the group was coming.
    IngameManager* director = IngameManager::Instance();
    if (director != nullptr && director->IsGoodToWin()) director->Win();
}

void MineChallengeManager::EnemyFight() {
    for (const Handle<Enemy>& handle : m_Enemies)
        if (Enemy* enemy = handle.Get()) enemy->Fight();
}

bool MineChallengeManager::IsAllEnemyDead() const {
    return std::all_of(m_Enemies.begin(), m_Enemies.end(), [](const Handle<Enemy>& handle) {
        const Enemy* enemy = handle.Get();
        return enemy == nullptr || enemy->IsDead();
    });
}

void MineChallengeManager::ClearEnemy() {
    CheckContent();  // the first clear comes with the game's start, once the templates are known
    // A guard spawner must not carry on into the next mode.
    StopAllCoroutines();
    for (const Handle<Enemy>& handle : m_Enemies) {
        if (Enemy* enemy = handle.Get()) {
            enemy->Reset();
            enemy->Deactive();
        }
    }
}

void MineChallengeManager::Win() {
    if (PlayerProfile* profile = ProfileManager::MyProfile()) profile->LevelUpMine();
    EventManager::TriggerEvent(Messages::UpdateMine);
    if (BattleHud* hud = host::Seam<BattleHud>::Current()) hud->ShowEndChallengeMine(m_MineID);
    host::Seam<MissionNotifier>::Call([](MissionNotifier& notifier) {
        notifier.NotifyMission(static_cast<int>(MissionTargetID::UNLOCK_NEW_MINE), "1");
    });
}

void MineChallengeManager::Lose() {
    if (IngameManager* director = IngameManager::Instance()) director->StartCampaign();
}

void MineChallengeManager::MarkLose() {
    for (const Handle<Enemy>& handle : m_Enemies) {
        Enemy* enemy = handle.Get();
        if (enemy != nullptr && !enemy->IsDead()) enemy->GetStateMachine().ChangeState(EnemyWaitState::Instance());
    }
}

host::Vector3 MineChallengeManager::GetFreePosition(Platform platform) const {
    return m_EnemyPoisitons != nullptr ? m_EnemyPoisitons->GetFreePosition(platform) : host::Vector3{};
}

host::Vector3 MineChallengeManager::GetFreeBossPosition(Platform platform) const {
    return m_EnemyPoisitons != nullptr ? m_EnemyPoisitons->GetFreeBossPosition(platform) : host::Vector3{};
}

}  // namespace quintet
