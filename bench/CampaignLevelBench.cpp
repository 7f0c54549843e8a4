// The campaign as the game plays it: the main scene's battlefield from its template, five heroes of
// the new player's classes on the line-up, level 15's four waves coming and dying, the director
// starting every roll at once, levels won and lost and prepared again. Beside it the idle frame of
// as many bare components as the battle keeps. Both must allocate nothing in steady state; the
// battle's goal is one 60 Hz frame in 3.3 us (5,000 times real time).
#include <benchmark/benchmark.h>

#include "SteadyFrames.h"


#include "battle/flow/CampaignManager.h"
#include "battle/flow/IngameManager.h"
#include "core/EventManager.h"
#include "core/PrefabManager.h"
#include "data/GameData.h"
#include "game/GameTemplates.h"
#include "host/engine/Engine.h"
#include "host/log/Log.h"
#include "host/math/Quaternion.h"
#include "host/object/GameObject.h"
#include "host/physics/Collider2D.h"
#include "host/resources/Templates.h"
#include "host/scene/Scene.h"
#include "host/scene/SceneManager.h"
#include "profile/heroes/HeroProfileData.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"

namespace {

using namespace quintet;

constexpr int kLevel = 15;
constexpr int kHeroLevel = 40;

int ComponentsUnder(const host::GameObject& root) {
    int n = static_cast<int>(root.components().size());
    for (const host::Transform* child : root.transform().children()) n += ComponentsUnder(child->gameObject());
    return n;
}

// Active colliders under an object, by the name of their object's root below the scene.
int ActiveColliders(const host::GameObject& root) {
    if (!root.activeInHierarchy()) return 0;
    int n = root.GetComponent<host::Collider2D>() != nullptr ? 1 : 0;
    for (const host::Transform* child : root.transform().children()) n += ActiveColliders(child->gameObject());
    return n;
}

int SceneComponents() {
    int n = 0;
    for (const host::GameObject* root : host::SceneManager::GetActiveScene().GetRootGameObjects()) n += ComponentsUnder(*root);
    return n;
}

// The first hero of each class, and a second warrior, on the five slots, at a level that holds
// the level's waves.
void FillLineUp(PlayerProfile& profile) {
    const struct {
        int id;
        Class classType;
    } heroes[] = {{1, Class::WARRIOR}, {1, Class::RANGER}, {1, Class::MAGE}, {1, Class::PRIEST}, {2, Class::WARRIOR}};
    int slot = 1;
    for (const auto& hero : heroes) {
        if (HeroProfileData* record = profile.UnlockHero(hero.id, hero.classType, false, false)) record->lv = kHeroLevel;
        profile.SetLineup(slot++, hero.id, hero.classType);
    }
}

void BuildCampaign() {
    host::Log::SetConsoleEnabled(false);
    host::GameObject::Create("EventManager").AddComponent<EventManager>();
    host::GameObject::Create("GameData").AddComponent<GameData>();
    host::GameObject::Create("ProfileManager").AddComponent<ProfileManager>();
    GameTemplates::Load(host::GameObject::Create("PrefabManager").AddComponent<PrefabManager>());
    PlayerProfile& profile = *ProfileManager::MyProfile();
    FillLineUp(profile);
    profile.wv = kLevel;
    profile.pw = kLevel;
    host::Instantiate(*host::Templates::Find("Scenes/MainScene"), {}, host::Quaternion::Identity());
    IngameManager::Instance()->StartGame();
}

// The roll stops on the frame it starts, as a player tapping at once would.
void RunFrame(host::Engine& engine) {
    IngameManager* director = IngameManager::Instance();
    if (director->CurrentPlayState() == PlayState::START_ROLL && director->m_CampaignManager->IsGenerateDone)
        director->Fight(1.0f);
    engine.RunFrame();
}

int g_Components = 0;

void BM_CampaignLevelFrame(benchmark::State& state) {
    host::Engine engine;
    BuildCampaign();
    for (int i = 0; i < 3600; ++i) RunFrame(engine);  // a minute: pools and lists at their battle size
    g_Components = SceneComponents();
    const int startLevel = ProfileManager::MyProfile()->wv;
    MeasureSteadySteps(state, [&engine] { RunFrame(engine); });
    state.counters["components"] = g_Components;
    int colliders = 0;
    for (const host::GameObject* root : host::SceneManager::GetActiveScene().GetRootGameObjects()) colliders += ActiveColliders(*root);
    state.counters["active_colliders"] = colliders;
    state.counters["levels_moved"] = ProfileManager::MyProfile()->wv - startLevel;
    host::Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_CampaignLevelFrame)->Unit(benchmark::kMicrosecond);

class Idle : public host::Component {};

// As many bare components as the campaign's scene holds.
void BM_IdleFrameCampaignComponentCount(benchmark::State& state) {
    host::Engine engine;
    const int count = g_Components > 0 ? g_Components : 1000;
    for (int i = 0; i < count; ++i) host::GameObject::Create("idle").AddComponent<Idle>();
    engine.RunFrames(60);
    MeasureSteadySteps(state, [&engine] { engine.RunFrame(); });
    state.counters["components"] = count;
}
BENCHMARK(BM_IdleFrameCampaignComponentCount)->Unit(benchmark::kMicrosecond);

}  // namespace
