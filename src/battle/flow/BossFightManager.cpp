#include "battle/flow/BossFightManager.h"

#include <algorithm>
#include <string>

#include "battle/flow/EnemyPositions.h"
#include "battle/flow/EnemySummon.h"
#include "battle/flow/HeroManager.h"
#include "battle/flow/IngameManager.h"
#include "battle/flow/faces/BattleHud.h"
#include "battle/units/Enemy.h"
#include "battle/units/Hero.h"
#include "core/EventManager.h"
#include "core/Messages.h"
#include "core/PrefabManager.h"
#include "core/SimplePool.h"
#include "core/Yielders.h"
#include "data/BossCreepLists.h"
#include "data/EnemyDataConfig.h"
#include "data/GameData.h"
#include "data/HeroDataConfig.h"
#include "data/WorldLayouts.h"
#include "host/engine/Seam.h"
#include "host/log/Log.h"
#include "host/object/GameObject.h"
#include "host/random/Random.h"
#include "host/resources/Templates.h"
#include "host/time/Time.h"
#include "profile/boss/BossFightData.h"
#include "profile/faces/MissionNotifier.h"
#include "profile/missions/MissionTargetID.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"

namespace quintet {
namespace {

BattleHud* Hud() { return host::Seam<BattleHud>::Current(); }

constexpr int kLevelsPerTier = 5;
// An enemy's level climbs this much for each world it fights past its row's own.
constexpr int kEnemyLevelsPerWorld = 5;

// The tier inside the world of the best level; a world's last level (25, 50, ...) counts as the
// first tier, as the division truncates toward zero.
int CreepTier(int bestLevel) { return (bestLevel % WorldLayouts::kLevelsPerWorld - 1) / kLevelsPerTier + 1; }

// Worlds past the authored lists take them in turn.
std::size_t ListIndex(int world, std::size_t count) {
    return static_cast<std::size_t>(std::max(world, 1) - 1) % count;
}

}  // namespace

void BossFightManager::SetCreepSummonWaveConfig(std::vector<EnemyWaveConfig> lists) {
    m_CreepSummonWaveConfig = std::move(lists);
    if (m_ContentChecked) ResolveCreepLists();
}

void BossFightManager::CheckContent() {
    if (m_ContentChecked) return;
    m_ContentChecked = true;
    if (m_CreepSummonWaveConfig.empty()) m_CreepSummonWaveConfig = BossCreepLists::Load();
    ResolveCreepLists();
    const PrefabManager* prefabs = PrefabManager::Instance();
    const GameData* data = GameData::Instance();
    const auto* heroes = data != nullptr ? data->GetHeroDataConfigList(Class::NONE) : nullptr;
    if (heroes == nullptr) return;
    for (const HeroDataConfig* config : *heroes) {
        if (config == nullptr) continue;
        if (prefabs == nullptr || prefabs->GetHeroPrefabByID(config->GetPrefabName()) == nullptr)
            host::Log::Error("Hero " + std::to_string(config->id) + " has no template \"" + config->GetPrefabName() +
                             "\"; it cannot be a boss");
    }
}

void BossFightManager::ResolveCreepLists() {
    m_CreepLists.clear();
    const PrefabManager* prefabs = PrefabManager::Instance();
    for (std::size_t i = 0; i < m_CreepSummonWaveConfig.size(); ++i) {
        CreepList& list = m_CreepLists.emplace_back();
        const std::string where = "Boss creep list " + std::to_string(i + 1);
        std::vector<const host::Template*> found;
        bool complete = true;
        for (const WaveConfig& entry : m_CreepSummonWaveConfig[i].waves) {
            const host::Template* prefab = prefabs != nullptr ? prefabs->GetEnemyPrefabByName(entry.prefab) : nullptr;
            if (prefab == nullptr) {
                host::Log::Error(where + " names \"" + entry.prefab + "\", which has no enemy template; the list is refused");
                complete = false;
            }
            found.push_back(prefab);
        }
        if (complete && found.size() < 2) {
            host::Log::Error(where + " holds " + std::to_string(found.size()) +
                             " creeps; it needs one for the threes and one more for the pairs; the list is refused");
            complete = false;
        }
        if (!complete) continue;
        list.threes = found.front();
        list.pairs.assign(found.begin() + 1, found.end());
    }
}

const EnemyWaveConfig* BossFightManager::GetCreepList(int world) const {
    if (m_CreepSummonWaveConfig.empty()) return nullptr;
    const std::size_t index = ListIndex(world, m_CreepSummonWaveConfig.size());
    if (index < m_CreepLists.size() && m_CreepLists[index].threes == nullptr) return nullptr;
    return &m_CreepSummonWaveConfig[index];
}

bool BossFightManager::IsGoodToStart(const BossFightData& bossFightData) {
    CheckContent();
    const HeroDataConfig* config = bossFightData.GetBossDataConfig();
    if (config == nullptr) {
        host::Log::Error("The boss record names no boss hero; the boss fight is not started");
        return false;
    }
    const PrefabManager* prefabs = PrefabManager::Instance();
    if (prefabs == nullptr || prefabs->GetHeroPrefabByID(config->GetPrefabName()) == nullptr) {
        host::Log::Error("Boss hero " + std::to_string(config->id) + " has no template \"" + config->GetPrefabName() +
                         "\"; the boss fight is not started");
        return false;
    }
    return true;
}

void BossFightManager::Init(BossFightData& bossFightData) {
    CheckContent();
    m_BossFightData = &bossFightData;
    const PlayerProfile* profile = ProfileManager::MyProfile();
    m_CurrentWorld = profile != nullptr ? profile->GetPassedWorld() : 1;
    m_CurrentFightingTime = m_MaxFightingTime;
    BattleHud* hud = Hud();
    if (hud != nullptr) hud->SetFightTingTime(m_CurrentFightingTime);
    TakeBackBonus();
    m_Enemies.clear();
    m_CurrentBoss.Reset();
    m_BossLevel = bossFightData.l;
    IsInMatch = false;
    // The director asks first; a fight without its boss is never set up (it could not be won).
    if (GenerateBoss2() == nullptr) return;
    SummonCreep();
    m_SummonTime = m_SummonCreepRate;
    if (hud != nullptr) {
        const HeroDataConfig* config = bossFightData.GetBossDataConfig();
        hud->SetupBossFight(config != nullptr ? config->name : std::string(), bossFightData.GetCurrentHPProgress(),
                            bossFightData.GetCurrentHPProgressString());
        hud->SetBossSummonCreepTime(1.0f);
    }
    IsInMatch = false;
    host::Seam<MissionNotifier>::Call([](MissionNotifier& notifier) {
        notifier.NotifyMission(static_cast<int>(MissionTargetID::CHALLENGE_BOSS_TIME), "1");
    });
}

void BossFightManager::ResetBossRecord(const BossFightData& data) {
    const HeroDataConfig& config = *data.GetBossDataConfig();
    m_BossRecord.sd.clear();
    m_BossRecord.p = 0;
    m_BossRecord.iw = m_BossRecord.ih = m_BossRecord.ia = m_BossRecord.ib = 0;
    m_BossRecord.slotID = 0;
    m_BossRecord.Init(config.id, config.classType);
    m_BossRecord.rk = data.r;
    for (int skill = 1; skill <= HeroProfileData::kSkillCount; ++skill) m_BossRecord.SetSkillLevel(skill, kBossSkillLevel);
    // A locked record answers rank 0: the boss would fight weaker than a rank-1 hero.
    m_BossRecord.Unlock();
    m_BossRecord.Load();
}

Hero* BossFightManager::GenerateBoss2() {
    if (m_BossFightData == nullptr || !IsGoodToStart(*m_BossFightData)) return nullptr;
    const HeroDataConfig& config = *m_BossFightData->GetBossDataConfig();
    const host::Template& prefab = *PrefabManager::Instance()->GetHeroPrefabByID(config.GetPrefabName());
    const host::Vector3 at = m_EnemyPoisitons != nullptr ? m_EnemyPoisitons->GetFreeBossPosition(config.platform) : host::Vector3{};
    host::GameObject* object = SimplePool::Spawn(prefab, at, {});
    Hero* boss = object != nullptr ? object->GetComponent<Hero>() : nullptr;
    if (boss == nullptr) {
        host::Log::Error("Template \"" + prefab.name() + "\" carries no hero; the boss is not summoned");
        if (object != nullptr) SimplePool::Despawn(*object);
        return nullptr;
    }
    ResetBossRecord(*m_BossFightData);
    object->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    boss->SetTeam(IngameTeam::Team2);
    boss->InitHero(config);
    boss->UpdateHeroProfile(m_BossRecord);
    boss->InitWeapons(config.GetWeaponDataConfigs());
    boss->RegisterInScene();
    boss->MixStartCooldown();
    boss->FaceLeft();
    boss->SetMaxHp(m_BossFightData->GetMaxHP());
    boss->SetHp(m_BossFightData->GetHP());
    boss->SetOnDamagedCallback([this] { OnBossDamaged(); });
    boss->SetOnDeadCallback([this] { OnBossDead(); });
    boss->InitHealthBar();
    object->transform().SetLocalScale({kBossScale, kBossScale, kBossScale});
    m_Enemies.emplace_back(boss);
    m_CurrentBoss = Handle<Hero>(boss);
    if (IngameManager* director = IngameManager::Instance()) director->PutSummonEffect(object->transform().position());
    return boss;
}

void BossFightManager::SummonCreep() {
    m_SummonTime = m_SummonCreepRate;
    if (m_CreepLists.empty()) return;
    const CreepList& list = m_CreepLists[ListIndex(m_CurrentWorld, m_CreepLists.size())];
    if (list.threes == nullptr) return;  // refused at start-up
    const int pair = host::Random::Range(0, static_cast<int>(list.pairs.size()));
    StartCoroutine(SpawnCreeps(list.pairs[static_cast<std::size_t>(pair)], kGroupOfTwo));
    StartCoroutine(SpawnCreeps(list.threes, kGroupOfThree));
}

host::Coroutine BossFightManager::SpawnCreeps(const host::Template* creep, int amount) {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    const int best = profile != nullptr ? profile->pw : 1;
    const int world = WorldLayouts::WorldOfLevel(best);
    const int tier = CreepTier(best);
    const GameData* data = GameData::Instance();
    for (int i = 0; i < amount; ++i) {
        Enemy* enemy = EnemySummon::Arrive(*creep, m_EnemyPoisitons);
        if (enemy == nullptr) co_return;
        // The level climbs with the distance from the world of the row the pooled unit held.
        const EnemyDataConfig* row = data != nullptr ? data->GetEnemyData(enemy->m_EnemyID) : nullptr;
        const int rowWorld = row != nullptr ? row->world : world;
        enemy->InitLevel((world - rowWorld) * kEnemyLevelsPerWorld + tier, 1);
        if (!enemy->InitDataConfig(world)) {
            enemy->Deactive();
            co_return;
        }
        EnemySummon::Announce(*enemy);
        const Handle<Enemy> summoned(enemy);
        m_Enemies.emplace_back(enemy);
        co_await Yielders::Get(EnemySummon::kJoinDelay);
        EnemySummon::JoinFight(summoned);
    }
}

void BossFightManager::UpdateMode() {
    if (!IsInMatch) return;
    const float dt = host::Time::deltaTime();
    BattleHud* hud = Hud();
    if (m_SummonTime > 0.0f) {
        m_SummonTime -= dt;
        if (hud != nullptr) hud->SetBossSummonCreepTime(m_SummonTime / m_SummonCreepRate);
        if (m_SummonTime <= 0.0f) {
            SummonCreep();
            if (Hero* boss = m_CurrentBoss.Get()) {
                boss->AddBonusOutDamage(kBonusPerSummon);
                m_BonusGiven += kBonusPerSummon;
            }
            const GameData* data = GameData::Instance();
            if (hud != nullptr && data != nullptr) hud->ShowBossTitle(data->GetGameTextByID(kBossTitleTextID));
        }
    }
    m_CurrentFightingTime -= dt;
    if (m_CurrentFightingTime <= 0.0) FightingTimeUp();
    // The clock shows no time below zero once it has run out.
    if (hud != nullptr) hud->SetFightTingTime(std::max(0.0, m_CurrentFightingTime));
}

void BossFightManager::FightingTimeUp() {
    IngameManager* director = IngameManager::Instance();
    // Taken before the campaign is prepared, which starts a new tally.
    std::vector<HeroDamaged> damages;
    if (director != nullptr) {
        director->UpdateHeroDamages();
        if (director->m_HeroManager != nullptr) damages = director->m_HeroManager->InstageTeamDamage();
        director->StartCampaign();
    }
    IsInMatch = false;
    if (BattleHud* hud = Hud()) hud->ShowLoseBossFight(damages);
    EventManager::TriggerEvent(Messages::ReleaseAllMine);
}

void BossFightManager::EnemyFight() {
    for (const Handle<Character>& handle : m_Enemies)
        if (Character* unit = handle.Get()) unit->Fight();
}

void BossFightManager::Fight() {
    EnemyFight();
    IsInMatch = true;
}

void BossFightManager::TakeBackBonus() {
    if (m_BonusGiven == 0.0f) return;
    if (Hero* boss = m_CurrentBoss.Get()) boss->SubtractBonusOutDamage(m_BonusGiven);
    m_BonusGiven = 0.0f;
}

void BossFightManager::ClearEnemy() {
    CheckContent();  // the first clear comes with the game's start, once the templates are known
    // A creep spawner must not carry on into the next mode.
    StopAllCoroutines();
    TakeBackBonus();
    // Units that went back to their pool and were taken since (a line-up hero on the boss's
    // object) read as gone through their handles and are left alone.
    for (const Handle<Character>& handle : m_Enemies) {
        if (Character* unit = handle.Get()) {
            unit->Reset();
            unit->Deactive();
        }
    }
    if (Hero* boss = m_CurrentBoss.Get())
        if (boss->Record() == &m_BossRecord) boss->ForgetHeroProfile();
}

void BossFightManager::OnBossDamaged() {
    const Hero* boss = m_CurrentBoss.Get();
    if (boss == nullptr || m_BossFightData == nullptr) return;
    m_BossFightData->SetBossHp(boss->GetHp());
    if (BattleHud* hud = Hud())
        hud->SetBossHP(m_BossFightData->GetCurrentHPProgress(), m_BossFightData->GetCurrentHPProgressString());
}

void BossFightManager::OnBossDead() {
    if (m_BossFightData != nullptr) m_BossFightData->SetBossHp(BigNumber());
    TakeBackBonus();
    // By index: a death report may reach the director, which may summon nothing but is free to.
    for (std::size_t i = 0; i < m_Enemies.size(); ++i) {
        Character* unit = m_Enemies[i].Get();
        if (unit == nullptr || unit->IsDead()) continue;
        // Dead first, so it is no longer a target while it lies dying, and dies only once.
        unit->SetHp(BigNumber());
        unit->Dead();
    }
}

bool BossFightManager::IsGoodToWin() const {
    const Hero* boss = m_CurrentBoss.Get();
    return boss != nullptr && boss->IsDead();
}

bool BossFightManager::IsAllEnemyDead() const {
    return std::all_of(m_Enemies.begin(), m_Enemies.end(), [](const Handle<Character>& handle) {
        const Character* unit = handle.Get();
        return unit == nullptr || unit->IsDead();
    });
}

host::Vector3 BossFightManager::GetBossPosition() const {
    const Hero* boss = m_CurrentBoss.Get();
    return boss != nullptr ? boss->transform().position() : host::Vector3{};
}

host::Vector3 BossFightManager::GetFreePosition(Platform platform) const {
    return m_EnemyPoisitons != nullptr ? m_EnemyPoisitons->GetFreePosition(platform) : host::Vector3{};
}

const host::Template* BossFightManager::GetBossPrefabByName(std::string_view name) const {
    for (const host::Template* prefab : m_BossPrefabs)
        if (prefab != nullptr && prefab->name() == name) return prefab;
    return nullptr;
}

Enemy* BossFightManager::GenerateBoss(std::string_view name) {
    const host::Template* prefab = GetBossPrefabByName(name);
    if (prefab == nullptr) return nullptr;
    Enemy* boss = EnemySummon::Arrive(*prefab, m_EnemyPoisitons);
    if (boss == nullptr) return nullptr;
    boss->m_EnemyType = EnemyType::BIG_BOSS;
    m_Enemies.emplace_back(boss);
    return boss;
}

}  // namespace quintet
