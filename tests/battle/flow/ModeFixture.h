/*
 * Builds a running battle for the tests of the special modes and records what leaves it. The
 * constructor loads the tables and templates, creates a profile, lays out markers for both sides
 * and wires the director to its managers. Reports from units pass through a counting layer on to
 * the real director, while HUD calls, missions and messages end in plain logs that a test reads.
 * The director's own update is switched off, and a small component advances just the two special
 * modes each frame.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/flow/BossFightManager.h"
#include "battle/flow/EnemyPositions.h"
#include "battle/flow/FlowTypes.h"
#include "battle/flow/HeroManager.h"
#include "battle/flow/HeroPositions.h"
#include "battle/flow/IngameManager.h"
#include "battle/flow/MineChallengeManager.h"
#include "battle/flow/faces/BattleHud.h"
#include "battle/units/Enemy.h"
#include "battle/units/Hero.h"
#include "battle/units/UnitTypes.h"
#include "battle/units/faces/UnitsDirector.h"
#include "core/EventManager.h"
#include "core/PrefabManager.h"
#include "data/GameData.h"
#include "data/TemplateLists.h"
#include "host/engine/Engine.h"
#include "host/engine/Seam.h"
#include "host/log/Log.h"
#include "host/log/LogCapture.h"
#include "host/object/Component.h"
#include "host/object/GameObject.h"
#include "host/resources/ComponentTypes.h"
#include "host/resources/TemplateLoader.h"
#include "profile/faces/MissionNotifier.h"
#include "profile/missions/MissionTargetID.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"

namespace quintet::test {

// Equal amounts, whatever form each is held in.
inline ::testing::AssertionResult SameAmount(BigNumber a, BigNumber b) {
    // The tolerance grows with the second amount but never falls under 0.0001: against 5000 a gap
    // of 0.5 still passes, against 0.2 only one of 0.0001.
    const double x = a.ToFloat(), y = b.ToFloat();
    if (std::fabs(x - y) <= 1e-4 * std::max(1.0, std::fabs(y))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a.ToString() << " is not " << b.ToString();
}

// The HUD's side of the special modes, as last shown.
struct HudLog : BattleHud {
    std::string bossName;
    // Negative starting values mean that nothing has been shown yet, so a test can tell that from
    // a bar shown at zero.
    float bossHP = -1.0f;
    std::string bossHPText;
    int bossHPShown = 0;
    float summonBar = -1.0f;
    double fightTime = -1.0;
    std::vector<std::string> titles;
    int winBoss = 0;
    int loseBoss = 0;
    std::vector<int> mineEnds;

    // Sets the same two HP values as SetBossHP but leaves bossHPShown alone, so that counter tells
    // only of updates after the set-up.
    void SetupBossFight(const std::string& name, float progress, const std::string& hps) override {
        bossName = name;
        bossHP = progress;
        bossHPText = hps;
    }
    void SetBossHP(float progress, const std::string& hps) override {
        bossHP = progress;
        bossHPText = hps;
        ++bossHPShown;
    }
    void SetBossSummonCreepTime(float progress) override { summonBar = progress; }
    void SetFightTingTime(double seconds) override { fightTime = seconds; }
    void ShowBossTitle(const std::string& text) override { titles.push_back(text); }
    void ShowWinBossFight(const std::vector<HeroDamaged>&) override { ++winBoss; }
    void ShowLoseBossFight(const std::vector<HeroDamaged>&) override { ++loseBoss; }
    void ShowEndChallengeMine(int mineID) override { mineEnds.push_back(mineID); }
};

// Counts notices by mission number and ignores the text that comes with them.
struct MissionLog : MissionNotifier {
    std::map<int, int> counts;
    void NotifyMission(int mID, const std::string&) override { ++counts[mID]; }
    int Of(MissionTargetID id) const {
        // Looked up with find, so asking about a mission that was never notified gives 0 and adds
        // no entry.
        const auto found = counts.find(static_cast<int>(id));
        return found != counts.end() ? found->second : 0;
    }
};

// The units' reports, counted on their way to the director.
struct Reports : UnitsDirector {
    // Must be set before the object is registered, since the forwarding methods use it without a
    // check.
    IngameManager* director = nullptr;
    std::map<IngameTeam, int> kills;
    int goldAsks = 0;
    BigNumber goldAsked;

    // Counted before it is passed on, so the count shows what the units sent, whatever the
    // director does with it.
    void MarkKillCharacter(IngameTeam team) override {
        ++kills[team];
        director->MarkKillCharacter(team);
    }
    // goldAsked adds up the amounts requested; the caller gets the director's own answer, which a
    // test can compare with it.
    BigNumber AddGold(BigNumber gold) override {
        ++goldAsks;
        goldAsked = goldAsked + gold;
        return director->AddGold(gold);
    }
    void AddDamageDeal(IngameTeam team, int characterID, Class classType, BigNumber damage) override {
        director->AddDamageDeal(team, characterID, classType, damage);
    }
    void DropRandomItem(int group, EnemyType type, host::Vector3 position) override {
        director->DropRandomItem(group, type, position);
    }
    void DropGoldFromEnemy(BigNumber amount, host::Vector3 position) override { director->DropGoldFromEnemy(amount, position); }
    void PutSummonEffect(host::Vector3 position) override { director->PutSummonEffect(position); }
    PlayState GetPlayState() const override { return director->GetPlayState(); }
};

// The director's per-frame step of the special modes, apart from its other steps (taps, keys).
struct ModeStep : host::Component {
    IngameManager* director = nullptr;
    // The mode is read again for the second test, so a change made by the boss step already counts
    // within the same frame.
    void Update() override {
        if (director->GameMode() == GameMode::BOSS_FIGHT) director->m_BossFightManager->UpdateMode();
        if (director->GameMode() == GameMode::MINE_CHALLENGE) director->m_MineChallengeManager->UpdateMode();
    }
};

struct Heard : host::Component {
    std::map<std::string, int> counts;
    void Listen(std::string_view name) {
        // The callback keeps its own copy of the name, because the view passed in may no longer be
        // valid when a message arrives.
        EventManager::StartListening(name, *this, [this, key = std::string(name)] { ++counts[key]; });
    }
};

// The authored tables and templates, a new player, the field's formations and line-up, and the
// director with its two special-mode managers; the HUD and the missions are recorded.
class ModeTest : public ::testing::Test {
protected:
    // Works from the bottom up: services and types, then templates and pools, then the profile,
    // the field and at last the heroes. Later steps use the earlier ones, so moving a step needs
    // care.
    ModeTest() {
        host::Log::SetConsoleEnabled(false);
        host::GameObject::Create("EventManager").AddComponent<EventManager>();
        data = &host::GameObject::Create("GameData").AddComponent<GameData>();
        prefabs = &host::GameObject::Create("PrefabManager").AddComponent<PrefabManager>();
        // The component types are declared before the template index is loaded, so the templates
        // can refer to them.
        DeclareUnitTypes(host::ComponentTypes::Of());
        DeclareFlowTypes(host::ComponentTypes::Of());
        host::TemplateLoader::LoadIndex();
        // The prefab lists must be filled before InitPrefab turns them into pools.
        TemplateLists::Fill(*prefabs);
        prefabs->InitPrefab();
        profiles = &host::GameObject::Create("ProfileManager").AddComponent<ProfileManager>();
        engine.RunFrame();
        missionSeam = host::Seam<MissionNotifier>::Register(missions);
        heard = &host::GameObject::Create("Heard").AddComponent<Heard>();
        prefabs->SpawnPool("Platform", {0.0f, -1.0f, 0.0f});

        host::GameObject& enemyRoot = host::GameObject::Create("EnemyPositions");
        // Both formations are filled while inactive and switched on afterwards, so their start-up
        // code meets complete lists.
        enemyRoot.SetActive(false);
        enemyPositions = &enemyRoot.AddComponent<EnemyPositions>();
        // Ground slots run from x 2.0 to 4.5 in steps of 0.5; the flying ones start at the same x,
        // two units higher. Tests compare spawn points with these figures.
        for (int i = 0; i < 6; ++i) enemyPositions->m_EnemyGroundPositions.push_back(Marker(2.0f + 0.5f * i, 0.0f));
        for (int i = 0; i < 3; ++i) enemyPositions->m_EnemyFlyPositions.push_back(Marker(2.0f + 0.5f * i, 2.0f));
        for (int i = 0; i < 2; ++i) enemyPositions->m_EnemyBossPositions.push_back(Marker(4.0f + i, 0.0f));
        enemyPositions->m_GroundBackLinePosition = Marker(6.0f, 0.0f);
        enemyPositions->m_FlyBackLinePosition = Marker(6.0f, 2.0f);
        enemyRoot.SetActive(true);

        host::GameObject& heroRoot = host::GameObject::Create("HeroPositions");
        heroRoot.SetActive(false);
        heroPositions = &heroRoot.AddComponent<HeroPositions>();
        for (int i = 0; i < 5; ++i) {
            // The heroes face them from the other side of zero, from x -2.0 back to -4.4 in steps
            // of 0.6.
            heroPositions->m_HeroGroundPositions.push_back(Marker(-2.0f - 0.6f * i, 0.0f));
            heroPositions->m_HeroFlyPositions.push_back(Marker(-2.0f - 0.6f * i, 2.0f));
        }
        heroRoot.SetActive(true);

        host::GameObject& field = host::GameObject::Create("Battle");
        // All managers share this object and refer to one another, so it stays inactive until
        // every link is set.
        field.SetActive(false);
        heroes = &field.AddComponent<HeroManager>();
        heroes->m_HeroPoisitons = heroPositions;
        boss = &field.AddComponent<BossFightManager>();
        boss->m_EnemyPoisitons = enemyPositions;
        mine = &field.AddComponent<MineChallengeManager>();
        mine->m_EnemyPoisitons = enemyPositions;
        director = &field.AddComponent<IngameManager>();
        director->m_HeroManager = heroes;
        director->m_BossFightManager = boss;
        director->m_MineChallengeManager = mine;
        field.SetActive(true);
        // Stops the director's own frame update only; its methods still work when called, and
        // ModeStep calls the mode updates in its place.
        director->SetEnabled(false);
        host::GameObject::Create("ModeStep").AddComponent<ModeStep>().director = director;
        // The target comes first: from the registration on, a unit may report at any time.
        reports.director = director;
        reportSeam = host::Seam<UnitsDirector>::Register(reports);
        // Comes last because spawning heroes already asks for summon effects, which travel through
        // the reports to the director.
        heroes->InitHeroes();
    }
    // The console switch is global, so it is turned on again for the tests that follow.
    ~ModeTest() override { host::Log::SetConsoleEnabled(true); }

    static host::Transform* Marker(float x, float y) {
        host::GameObject& marker = host::GameObject::Create("Marker");
        marker.transform().SetPosition({x, y, 0.0f});
        return &marker.transform();
    }
    PlayerProfile& Profile() { return *ProfileManager::MyProfile(); }
    // A challenge of that hero accepted as the popup would accept it.
    BossFightData& AcceptBoss(int heroID, Class classType) {
        // Both the hero's row and the accepted fight are dereferenced unchecked, so the id and
        // class must exist in the table.
        Profile().AcceptBossFight(*data->GetHeroDataConfig(heroID, classType));
        return *Profile().bf;
    }
    // Empty slots are left out, so an index in this list is not a slot number.
    std::vector<Hero*> LineUp() const {
        std::vector<Hero*> line;
        for (const Handle<Hero>& hero : heroes->m_Heros)
            if (hero.Get() != nullptr) line.push_back(hero.Get());
        return line;
    }
    std::vector<Enemy*> LivingCreeps() const {
        std::vector<Enemy*> creeps;
        for (const Handle<Character>& handle : boss->m_Enemies) {
            // The list holds characters of more than one kind; the cast drops those that are not
            // enemies and also turns an empty handle into null.
            auto* enemy = dynamic_cast<Enemy*>(handle.Get());
            if (enemy != nullptr && !enemy->IsDead()) creeps.push_back(enemy);
        }
        return creeps;
    }

    // Declared first, so it exists before anything that needs a host and is destroyed after all
    // the other members. The plain pointers below refer to objects created in it and own nothing.
    host::Engine engine;
    host::LogCapture log;
    GameData* data = nullptr;
    PrefabManager* prefabs = nullptr;
    ProfileManager* profiles = nullptr;
    MissionLog missions;
    host::Seam<MissionNotifier>::Registration missionSeam;
    HudLog hud;
    // Registered while the members are built, so the HUD log is in place before the constructor
    // body creates any manager.
    host::Seam<BattleHud>::Registration hudSeam = host::Seam<BattleHud>::Register(hud);
    Heard* heard = nullptr;
    EnemyPositions* enemyPositions = nullptr;
    HeroPositions* heroPositions = nullptr;
    HeroManager* heroes = nullptr;
    BossFightManager* boss = nullptr;
    MineChallengeManager* mine = nullptr;
    IngameManager* director = nullptr;
    // Stands before its registration, so that the registration ends first on destruction.
    Reports reports;
    host::Seam<UnitsDirector>::Registration reportSeam;
};

}  // namespace quintet::test
