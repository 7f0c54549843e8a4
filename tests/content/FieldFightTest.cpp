/*
 * Plays authored battles without the main scene: it builds a field, raises a line-up through the
 * profile, saves and reloads it, and lets both sides fight frame by frame. A test first calls
 * PlayAndSave, then PlaceHeroes, which reads the reloaded profile, and only then Predict or Fight.
 * Predict works out from the figures which side should win, and Fight shows whether it does.
 * RecordingDirector stands in for the battle director and counts what the units report. Two
 * further tests strike a single hero with a fixed blow and compare the hit points lost.
 */
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/flow/HeroManager.h"
#include "battle/flow/HeroPositions.h"
#include "battle/units/Enemy.h"
#include "battle/units/EnemyWaitState.h"
#include "battle/units/Hero.h"
#include "battle/units/Weapon.h"
#include "battle/units/faces/UnitsDirector.h"
#include "core/EventManager.h"
#include "core/PrefabManager.h"
#include "core/SimplePool.h"
#include "data/ConfigWorld.h"
#include "data/EnemyDataConfig.h"
#include "data/GameData.h"
#include "data/WeaponDataConfig.h"
#include "game/GameTemplates.h"
#include "host/engine/Engine.h"
#include "host/engine/Seam.h"
#include "host/log/Log.h"
#include "host/object/GameObject.h"
#include "host/physics/Collider2D.h"
#include "host/resources/Templates.h"
#include "host/storage/PlayerPrefs.h"
#include "host/time/Clock.h"
#include "profile/heroes/EquipItemData.h"
#include "profile/heroes/HeroProfileData.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "profile/stones/StoneSocketing.h"
#include "profile/talents/TalentTrainer.h"

using namespace quintet;

namespace quintet::content {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesPerSecond = 60;
constexpr int kLevel = 20;  // of world 1: four waves, a brute among the creeps

// The battle director as the units see it: the fight is on, talents come from the saved profile, and every
// call a death makes is written down by kind.
struct RecordingDirector : UnitsDirector {
    // Reading a kind that was never counted gives 0, as the map creates the entry on access.
    std::map<std::string, int> calls;
    PlayState GetPlayState() const override { return PlayState::COMBAT; }
    float GetBonusSkillTreeStat(IngameTeam team, StatType stat, Class classType) override {
        const PlayerProfile* profile = ProfileManager::MyProfile();
        // Only the player's side gets talents; the other side, or a field without a profile, gets
        // 0.
        return team == IngameTeam::Team1 && profile != nullptr ? profile->GetBonusSkillTreeStat(stat, classType) : 0.0f;
    }
    void MarkKillCharacter(IngameTeam team) override { ++calls[team == IngameTeam::Team2 ? "kill" : "hero down"]; }
    BigNumber AddGold(BigNumber gold) override {
        ++calls["gold"];
        // The gold is handed back unchanged, with no bonus added.
        return gold;
    }
    void DropGoldFromEnemy(BigNumber, host::Vector3) override { ++calls["pickups"]; }
    host::GameObject* PutEffect(std::string_view name, host::Vector3 position) override {
        // An effect whose template is not loaded gives null instead of a spawn.
        return host::Templates::Find(name) != nullptr ? PrefabManager::Instance()->SpawnPool(name, position) : nullptr;
    }
};

// Five heroes and how far the player took them.
struct LineUpPlan {
    // An itemRarity or stoneLevel of 0 means none, and the step is skipped.
    int level, rank, skillLevel, itemRarity, talentPoints, stoneLevel;
};

// The order is the slot order: hero 1 of the warriors stands in slot 1 and hero 3 in slot 2, which
// the tests rely on when they ask for a slot.
const std::pair<int, Class> kFive[] = {
    {1, Class::WARRIOR}, {3, Class::WARRIOR}, {1, Class::RANGER}, {1, Class::MAGE}, {1, Class::PRIEST}};

// A field as the main scene lays it out: the platform, five slot markers, the line-up manager reading the
// profile; the authored templates and tables; a profile saved and read back as a start reads it.
class FieldFightTest : public ::testing::Test {
protected:
    FieldFightTest() {
        host::EngineOptions options;
        // A fixed start time makes the profile's clock begin at the same moment in each run.
        options.clockStart = host::MakeDateTime(2025, 5, 10, 10, 0, 0);
        m_Engine = std::make_unique<host::Engine>(options);
        m_Seam = host::Seam<UnitsDirector>::Register(m_Director);  // a seam answers on the engine it was registered on
        host::Log::SetConsoleEnabled(false);
        host::GameObject::Create("EventManager").AddComponent<EventManager>();
        m_Prefabs = &host::GameObject::Create("PrefabManager").AddComponent<PrefabManager>();
        // The templates go into the manager before InitPrefab, and both come before the first
        // spawn.
        GameTemplates::Load(*m_Prefabs);
        m_Prefabs->InitPrefab();
        m_Data = &host::GameObject::Create("GameData").AddComponent<GameData>();
        host::GameObject& ground = host::GameObject::Create("Platform");
        ground.SetTag("Ground");
        ground.layer = 8;
        // The box is 2 high and its centre lies at -1, so its top is at height 0, where ground
        // heroes and creeps are placed.
        ground.transform().SetPosition({0.0f, -1.0f, 0.0f});
        ground.AddComponent<host::BoxCollider2D>().size = {60.0f, 2.0f};
    }
    ~FieldFightTest() override { host::Log::SetConsoleEnabled(true); }

    // Valid only while a ProfileManager is alive. PlayAndSave replaces the manager, so a reference
    // taken before that call must not be used after it.
    PlayerProfile& Profile() { return *ProfileManager::MyProfile(); }

    // The player's progress through the profile's own operations, then saved; the field reads it back.
    void PlayAndSave(const LineUpPlan& plan) {
        host::GameObject& manager = host::GameObject::Create("ProfileManager");
        manager.AddComponent<ProfileManager>();
        // The manager gets a frame to come up before its profile is asked for.
        m_Engine->RunFrame();
        PlayerProfile& profile = Profile();
        // Far more than the plan should need, because the rank and level loops below end only when
        // their target is reached.
        profile.AddGold(BigNumber(1e12f), false);
        profile.AddSkillPoint(BigNumber(1e6f), false);
        TalentTrainer trainer(profile, profile);
        int slot = 1;
        for (const auto& [id, classType] : kFive) {
            HeroProfileData& hero = *profile.UnlockHero(id, classType, false, false);
            while (hero.rk < plan.rank) profile.RankUpHero(id, classType);  // the rank caps the level
            while (hero.lv < plan.level) profile.LevelupHero(id, classType);
            // Skill levels are written directly and not bought.
            for (int k = 1; k <= 5; ++k) hero.SetSkillLevel(k, plan.skillLevel);
            if (plan.itemRarity > 0) {
                // Item ids step by 100 per class: class value 2 with rarity 4 gives 104.
                const int item = (static_cast<int>(classType) - 1) * 100 + plan.itemRarity;
                for (EquipmentType type :
                     {EquipmentType::WEAPON, EquipmentType::HELMET, EquipmentType::ARMOR, EquipmentType::BOOTS}) {
                    EquipItemData* piece = profile.AddNewItem(item, type, hero.GetRace());
                    ASSERT_NE(piece, nullptr) << "item " << item;
                    profile.EquipItem(piece->iv, type, hero);
                }
            }
            if (plan.stoneLevel > 0) {
                for (int kind : {1, 2}) {
                    // Stone ids step by 10 per kind: kind 2 at level 5 gives 10 + 5 = 15. The two
                    // kinds go into sockets 0 and 1.
                    const int stone = (kind - 1) * 10 + plan.stoneLevel;
                    profile.AddStoneToInventory(stone, 1);
                    ASSERT_TRUE(SocketStone(profile.stones, hero, stone, kind - 1));
                }
            }
            // The slot is unlocked before it is filled; slot moves on in the next statement.
            profile.UnlockLineUpSlot(slot);
            profile.SetLineup(slot++, id, classType);
        }
        for (Class classType : {Class::WARRIOR, Class::RANGER, Class::MAGE, Class::PRIEST}) {
            // The upgrades alternate between 1 and 2, so 20 points make ten of each in every class
            // tree.
            for (int n = 0; n < plan.talentPoints; ++n) trainer.Upgrade(*profile.GetClassSkillTree(classType), 1 + n % 2);
        }
        profile.SaveDataToLocal(false);
        host::Destroy(manager);
        m_Engine->RunFrame();
        // Proves that the profile in memory is gone, so what the next manager shows can only come
        // from the saved record.
        ASSERT_EQ(ProfileManager::MyProfile(), nullptr);

        host::GameObject::Create("ProfileManager").AddComponent<ProfileManager>();
        m_Engine->RunFrame();
        ASSERT_NE(ProfileManager::MyProfile(), nullptr);
        // One hero is looked at as a sample; the level shows that the record was read and not
        // started afresh.
        const HeroProfileData* read = Profile().GetHeroProfile(3, Class::WARRIOR);
        ASSERT_NE(read, nullptr);
        ASSERT_EQ(read->lv, plan.level) << "the record read back is the one saved";
    }

    void PlaceHeroes() {
        host::GameObject& formation = host::GameObject::Create("HeroPositions");
        // Kept inactive until the marker lists are filled, so that the component does not start
        // with empty ones.
        formation.SetActive(false);
        HeroPositions& positions = formation.AddComponent<HeroPositions>();
        for (int i = 0; i < PlayerProfile::kLineUpSlots; ++i) {
            positions.m_HeroGroundPositions.push_back(&host::GameObject::Create("G").transform());
            // Slots run away from the enemy side in steps of 0.8: -2.0, -2.8, -3.6 and so on. The
            // flying markers have the same x at height 3.
            positions.m_HeroGroundPositions.back()->SetPosition({-2.0f - 0.8f * static_cast<float>(i), 0.0f, 0.0f});
            positions.m_HeroFlyPositions.push_back(&host::GameObject::Create("F").transform());
            positions.m_HeroFlyPositions.back()->SetPosition({-2.0f - 0.8f * static_cast<float>(i), 3.0f, 0.0f});
        }
        formation.SetActive(true);
        m_Heroes = &host::GameObject::Create("HeroManager").AddComponent<HeroManager>();
        // InitHeroes comes last, as it needs the positions and the reloaded profile.
        m_Heroes->m_HeroPoisitons = &positions;
        m_Heroes->InitHeroes();
    }

    // One wave of the authored level, each enemy built in the spawners' order and levelled by the campaign's rule.
    std::vector<Enemy*> SpawnWave(int world, int level, int wave) {
        const ConfigWorld* layout = PrefabManager::GetWorldConfig(world)->Data<ConfigWorld>();
        // Four levels share a tier in whole-number division: levels 1 to 4 give 1, level 20 gives
        // 19 / 4 + 1 = 5.
        const int tier = (level - 1) / 4 + 1;
        std::vector<Enemy*> spawned;
        for (const WaveConfig& entry : layout->GetLevelConfig(level)->GetWave(wave)) {
            for (int n = 0; n < entry.amount; ++n) {
                // The enemies stand 0.7 apart, counted over the whole wave and not per entry; the
                // third one is at 4.4.
                const float x = 3.0f + 0.7f * static_cast<float>(spawned.size());
                Enemy& enemy = *m_Prefabs->SpawnEnemyPool(entry.prefab, {x, 0.0f, 0.0f})->GetComponent<Enemy>();
                const EnemyDataConfig& row = *m_Data->GetEnemyData(enemy.GetIDByWorld(world));
                enemy.SetTeam(IngameTeam::Team2);
                enemy.RegisterInScene();
                // An enemy met in a later world than its row's gains 5 levels per world. In tier 5
                // a row of world 1 gives level 5 in world 1 and level 15 in world 3.
                enemy.InitLevel((world - row.world) * 5 + tier, 1);
                // An ASSERT would not compile here, since it returns without a value and this
                // function returns a list.
                EXPECT_TRUE(enemy.InitDataConfig(world));
                if (enemy.m_Platform == Platform::FLY) enemy.transform().SetPosition({x, 3.0f, 0.0f});
                enemy.BattleCry();
                enemy.InitHealthBar();
                spawned.push_back(&enemy);
            }
        }
        return spawned;
    }

    static double DamagePerSecond(const Character& unit) {
        double sum = 0.0;
        for (const Weapon* weapon : unit.NormalAttacks()) {
            // A weapon without a reload time is left out, which also avoids dividing by zero. One
            // that deals 30 every 1.5 s adds 20.
            if (weapon->GetReloadTime() > 0.0f) sum += weapon->GetDamage().ToFloat() / weapon->GetReloadTime();
        }
        return sum;
    }

    // A side's fighting strength: its hit points times its damage a second. Whittled down as they fight, the
    // stronger side wins (the square law), so the level's waves count with all their hit points against the
    // line-up and with the damage of their strongest wave.
    struct Strength {
        double heroes = 0, enemies = 0;
    };
    Strength Predict(int world, int level) {
        Strength strength;
        double heroHp = 0, heroDps = 0;
        for (int slot = 1; slot <= PlayerProfile::kLineUpSlots; ++slot) {
            // An empty slot adds nothing.
            if (const Hero* hero = m_Heroes->GetHero(slot)) {
                heroHp += hero->GetMaxHp().ToFloat();
                heroDps += DamagePerSecond(*hero);
            }
        }
        const EnemyWaveConfig& waves = *PrefabManager::GetWorldConfig(world)->Data<ConfigWorld>()->GetLevelConfig(level);
        const int tier = (level - 1) / 4 + 1;
        double enemyHp = 0, strongestWave = 0;
        for (int wave = 1; wave <= waves.GetTotalWave(); ++wave) {
            double waveDps = 0;
            for (const WaveConfig& entry : waves.GetWave(wave)) {
                // The probe is spawned only to ask which row it uses in this world. It goes
                // straight back to the pool, so no extra enemy stands in the field when the fight
                // begins.
                host::GameObject& probe = *m_Prefabs->SpawnEnemyPool(entry.prefab, {});
                const EnemyDataConfig& row = *m_Data->GetEnemyData(probe.GetComponent<Enemy>()->GetIDByWorld(world));
                SimplePool::Despawn(probe);
                const int at = (world - row.world) * 5 + tier;
                // Only the first attack of the row is counted, so the list must not be empty.
                const WeaponDataConfig& attack = *m_Data->GetEnemyWeaponData(row.attacks.front());
                enemyHp += row.GetHP(at).ToFloat() * entry.amount;
                waveDps += attack.GetBaseAttack(at, 1) * attack.GetAttackSpeed(at) * entry.amount;
            }
            // Waves come one after another, so their damage is not added up. Waves of 10, 40 and
            // 25 a second count as 40, while the hit points of all three are summed.
            strongestWave = std::max(strongestWave, waveDps);
        }
        strength.heroes = heroHp * heroDps;
        strength.enemies = enemyHp * strongestWave;
        return strength;
    }

    struct Outcome {
        // Says only that a hero was still standing at the end; deaths against spawned tells
        // whether the level was cleared.
        bool heroesWon = false;
        int spawned = 0, deaths = 0, parkedOnTime = 0, wavesStarted = 0, waves = 0;
    };

    // The level's waves one after the other until a side is down; every death is watched until its body is
    // back in its pool.
    Outcome Fight(int world, int level) {
        Outcome outcome;
        struct Body {
            Enemy* enemy;
            // Lets the watcher tell a destroyed object from one that is switched off. In the frame
            // numbers below, -1 means not yet.
            host::Ref<host::GameObject> object;
            int diedAt = -1, parkedAt = -1;
            bool resetWhenParked = false;
        };
        std::vector<Body> bodies;
        // After every frame: who died, and whose body left the field, in what state.
        const auto watch = [&bodies](int frame) {
            for (Body& body : bodies) {
                // Only the first frame of death is kept; later frames leave it alone.
                if (body.diedAt < 0 && body.enemy->IsDead()) body.diedAt = frame;
                // A destroyed object also counts as gone from the field, but resetWhenParked stays
                // false for it, so it is not counted as parked on time.
                const bool parked = body.diedAt >= 0 && (!body.object.IsAlive() || !body.object.Get()->activeSelf());
                if (parked && body.parkedAt < 0) {
                    body.parkedAt = frame;
                    // Parked, not destroyed: waiting and full from its row, ready for the next spawn.
                    body.resetWhenParked = body.object.IsAlive() &&
                                           body.enemy->GetStateMachine().CurrentState() == EnemyWaitState::Instance() &&
                                           body.enemy->GetHp() == body.enemy->GetMaxHp();
                }
            }
        };
        const int waves = PrefabManager::GetWorldConfig(world)->Data<ConfigWorld>()->GetLevelConfig(level)->GetTotalWave();
        int frame = 0;
        for (int wave = 1; wave <= waves && !m_Heroes->IsAllHeroDead(); ++wave) {
            std::vector<Enemy*> enemies = SpawnWave(world, level, wave);
            outcome.wavesStarted = wave;
            // Entries are never removed. Should the pool hand out the same enemy in a later wave,
            // it gets a new entry, while the old one already has both its frames and is not
            // written again.
            for (Enemy* enemy : enemies) bodies.push_back({enemy, host::Ref<host::GameObject>(enemy->gameObject())});
            m_Heroes->HeroFight(1.0f);  // the power roll's plain multiplier
            for (Enemy* enemy : enemies) enemy->Fight();
            // True only when no enemy of this wave is left, and at once for an empty wave.
            const auto waveDown = [&] {
                for (const Enemy* enemy : enemies)
                    if (!enemy->IsDead()) return false;
                return true;
            };
            // Each wave gets at most 120 s, or 7200 frames, so a fight that neither side can win
            // still ends. The frame counter runs on over the waves, which keeps the recorded
            // frames comparable.
            for (int cap = frame + 120 * kFramesPerSecond; frame < cap && !waveDown() && !m_Heroes->IsAllHeroDead();
                 ++frame) {
                m_Engine->RunFrame();
                watch(frame);
            }
        }
        outcome.heroesWon = !m_Heroes->IsAllHeroDead();
        outcome.waves = waves;
        // The last bodies lie for their 3.5 s.
        for (int end = frame + static_cast<int>(4.0f / kFrame); frame < end; ++frame) {
            m_Engine->RunFrame();
            watch(frame);
        }
        // About 210 frames. The float division is cut to whole frames, so the comparison below
        // allows two frames fewer and three more.
        const int lying = static_cast<int>(3.5f / kFrame);
        for (const Body& body : bodies) {
            if (body.diedAt < 0) continue;
            const int after = body.parkedAt - body.diedAt;
            // The test for a parked frame is needed because -1 would make the difference
            // meaningless.
            if (body.parkedAt >= 0 && after >= lying - 2 && after <= lying + 3 && body.resetWhenParked) ++outcome.parkedOnTime;
        }
        for (const Body& body : bodies) outcome.deaths += body.diedAt >= 0 ? 1 : 0;
        outcome.spawned = static_cast<int>(bodies.size());
        return outcome;
    }

    std::unique_ptr<host::Engine> m_Engine;
    // Members are destroyed in reverse order: the registration goes first, then the director it
    // points to, and the engine last.
    RecordingDirector m_Director;
    host::Seam<UnitsDirector>::Registration m_Seam;
    // These three point to components held by their game objects and are not owned here.
    PrefabManager* m_Prefabs = nullptr;
    GameData* m_Data = nullptr;
    HeroManager* m_Heroes = nullptr;
};

TEST_F(FieldFightTest, AStrongSavedLineUpClearsTheAuthoredLevelAndEveryBodyGoesBackToItsPool) {
    PlayAndSave({.level = 60, .rank = 4, .skillLevel = 5, .itemRarity = 4, .talentPoints = 20, .stoneLevel = 5});
    PlaceHeroes();
    // Slot 2 holds hero 3 of the warriors.
    const Hero& warrior = *m_Heroes->GetHero(2);
    EXPECT_GT(warrior.GetBonusAttackPoint().ToFloat(), 0.0f) << "the weapon's flat attack reaches the battle";
    EXPECT_GT(warrior.GetBonusReflectPoint(), 0.0f) << "the armour's reflection reaches the battle";
    const Strength strength = Predict(1, kLevel);
    // The wide margin keeps small changes to the tables from turning the expected result around.
    EXPECT_GT(strength.heroes, 10.0 * strength.enemies) << "the figures say the heroes win";
    const Outcome outcome = Fight(1, kLevel);
    EXPECT_TRUE(outcome.heroesWon);
    // Guards the equalities below, which would also hold if nothing had been spawned.
    EXPECT_GT(outcome.spawned, 10);
    EXPECT_EQ(outcome.deaths, outcome.spawned) << "every wave of the level cleared";
    EXPECT_EQ(m_Director.calls["kill"], outcome.deaths) << "each death reported once";
    EXPECT_EQ(m_Director.calls["gold"], outcome.deaths);
    EXPECT_EQ(m_Director.calls["pickups"], outcome.deaths);
    EXPECT_EQ(outcome.parkedOnTime, outcome.deaths) << "every body lies 3.5 s, then is back in its pool, reset";
}

TEST_F(FieldFightTest, AWeakSavedLineUpFallsToTheSameLevel) {
    PlayAndSave({.level = 1, .rank = 1, .skillLevel = 0, .itemRarity = 0, .talentPoints = 0, .stoneLevel = 0});
    PlaceHeroes();
    const Strength strength = Predict(1, kLevel);
    // The margin lies the other way round here, with the same level and the same formula.
    EXPECT_GT(strength.enemies, 3.0 * strength.heroes) << "the figures say the enemies win";
    const Outcome outcome = Fight(1, kLevel);
    EXPECT_FALSE(outcome.heroesWon);
    // The last enemies of a wave may still fall to a tick after the heroes: the level is lost all the same.
    EXPECT_TRUE(outcome.wavesStarted < outcome.waves || outcome.deaths < outcome.spawned) << "the level is not cleared";
    EXPECT_EQ(outcome.parkedOnTime, outcome.deaths);
}

// The armour booster makes a hero of the player's side take a quarter of a hit; a hero fighting for the
// other side (the boss fight's) takes it whole.
TEST_F(FieldFightTest, TheArmourBoosterQuartersHitsOnThePlayersSideOnly) {
    PlayAndSave({.level = 10, .rank = 1, .skillLevel = 0, .itemRarity = 0, .talentPoints = 0, .stoneLevel = 0});
    PlaceHeroes();
    Profile().AcceptArmorBooster(600);
    ASSERT_TRUE(Profile().IsActiveArmorBoosterTime());
    for (IngameTeam team : {IngameTeam::Team1, IngameTeam::Team2}) {
        Hero& hero = *m_Heroes->GetHero(1);
        // The same hero serves both sides, so the team is the only thing that differs between the
        // two blows.
        hero.SetTeam(team);
        // Refilled, because the first blow has already cost hit points.
        hero.SetHp(hero.GetMaxHp());
        const BigNumber before = hero.GetHp();
        DamageInfo blow;
        blow.damageType = DamageType::NORMAL;
        hero.OnDamaged(BigNumber(100), blow);
        // 100 / 4 = 25 for the player's side and the full 100 for the other. The narrow tolerance
        // leaves no room for another reduction, which is why the plan has no items, stones or
        // talents.
        EXPECT_NEAR((before - hero.GetHp()).ToFloat(), team == IngameTeam::Team1 ? 25.0f : 100.0f, 1e-3f)
            << static_cast<int>(team);
    }
}

// A boss's slam hands its target bonus damage; a socketed reduction cancels part of it. Without the slam's
// LIGHTING the authored reductions would change nothing.
TEST_F(FieldFightTest, ASlamsLightningRaisesTheHitsASocketedReductionCancels) {
    PlayAndSave({.level = 10, .rank = 1, .skillLevel = 0, .itemRarity = 0, .talentPoints = 0, .stoneLevel = 0});
    PlaceHeroes();
    Enemy& boss = *m_Prefabs->SpawnEnemyPool("Enemy_Goblin_Boss", {3.0f, 0.0f, 0.0f})->GetComponent<Enemy>();
    boss.SetTeam(IngameTeam::Team2);
    // Level 5 is what SpawnWave would give a world 1 enemy on level 20.
    boss.InitLevel(5, 1);
    ASSERT_TRUE(boss.InitDataConfig(1));
    // Exactly one skill attack is needed, as its buffs are taken by index below.
    ASSERT_EQ(boss.SkillAttacks().size(), 1u);
    HeroProfileData& record = *Profile().GetHeroProfile(1, Class::WARRIOR);
    const int sapphire = 5 * 10 + 10;  // kind 6, level 10
    struct Case {
        bool socketed;
        float taken;
    };
    // The blow of 100 costs 140 under the slam's buffs, and the stone takes 21 off that, leaving
    // 119. The case without the stone has to run first, because the stone is never taken out
    // again.
    for (const Case c : {Case{false, 140.0f}, Case{true, 140.0f - 21.0f}}) {
        if (c.socketed) {
            Profile().AddStoneToInventory(sapphire, 1);
            ASSERT_TRUE(SocketStone(Profile().stones, record, sapphire, 0));
        }
        Hero& hero = *m_Heroes->GetHero(1);
        // The hero takes over the changed record and is reset before the buffs go on, so each case
        // begins from the current record.
        hero.UpdateHeroProfile(record);
        hero.Reset();
        // The slam's buffs are applied directly, so the result does not depend on the boss
        // reaching its target.
        for (const auto& buff : *boss.SkillAttacks()[0]->Buffes()) hero.ApplyBuff(buff);
        // Refilled only after the record and the buffs are in place, so the loss is measured from
        // the hero's current maximum.
        hero.SetHp(hero.GetMaxHp());
        const BigNumber before = hero.GetHp();
        DamageInfo blow;
        blow.damageType = DamageType::NORMAL;
        hero.OnDamaged(BigNumber(100), blow);
        EXPECT_NEAR((before - hero.GetHp()).ToFloat(), c.taken, 1e-2f) << (c.socketed ? "with" : "without") << " the stone";
    }
}

}  // namespace
}  // namespace quintet::content

