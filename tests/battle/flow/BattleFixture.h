/*
 * Builds a battlefield without a real HUD and gives the flow tests their common tools. The engine,
 * the managers and the main scene's template are set up in the constructor, while a recording HUD
 * stands in behind the BattleHud seam. HUD calls and three bus messages are appended to one list
 * of strings, so a test can check their order against each other. Time moves when a test runs
 * frames, at 60 to the second, and the game itself isn't started here.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/flow/CampaignManager.h"
#include "battle/flow/FlowTypes.h"
#include "battle/flow/HeroManager.h"
#include "battle/flow/IngameManager.h"
#include "battle/flow/faces/BattleHud.h"
#include "battle/units/Character.h"
#include "battle/units/UnitTypes.h"
#include "core/EventManager.h"
#include "core/Messages.h"
#include "core/PrefabManager.h"
#include "data/GameData.h"
#include "data/TemplateLists.h"
#include "data/WorldTemplates.h"
#include "host/engine/Engine.h"
#include "host/log/Log.h"
#include "host/math/Quaternion.h"
#include "host/object/GameObject.h"
#include "host/resources/ComponentTypes.h"
#include "host/resources/TemplateLoader.h"
#include "host/resources/Templates.h"
#include "host/time/Time.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"

namespace quintet::test {

// The HUD as the battle flow drives it, every call written down in order; the bus messages the
// flow sends land in the same list.
struct RecordingHud : BattleHud {
    // Tests compare these strings exactly, so a changed spelling or format breaks their expected
    // lists.
    std::vector<std::string> calls;

    void StartRoll() override { calls.emplace_back("StartRoll"); }
    void SetGameMode(GameMode mode) override { calls.push_back("SetGameMode " + std::to_string(static_cast<int>(mode))); }
    void SetupUILevel(int level, int wave, int total) override {
        // Level 2, wave 1 of 3 becomes "SetupUILevel 2 1/3".
        calls.push_back("SetupUILevel " + std::to_string(level) + " " + std::to_string(wave) + "/" + std::to_string(total));
    }
    void PrepareToNewWave() override { calls.emplace_back("PrepareToNewWave"); }
    void SetupMineChallenge() override { calls.emplace_back("SetupMineChallenge"); }
    void Win() override { calls.emplace_back("Win"); }
    void Lose() override { calls.emplace_back("Lose"); }
    // The flag is part of the text, so showing and hiding can be told apart.
    void ShowWinIcon(bool show) override { calls.push_back(show ? "WinIcon on" : "WinIcon off"); }
    void ShowLoseIcon(bool show) override { calls.push_back(show ? "LoseIcon on" : "LoseIcon off"); }
    void HideResultTitle() override { calls.emplace_back("HideResultTitle"); }
    // The flag is dropped: the entry proves that the call was made, not what it asked for.
    void ShowWinBonusBox(bool) override { calls.emplace_back("ShowWinBonusBox"); }
    void OnOpenDailyGift() override { calls.emplace_back("OnOpenDailyGift"); }
    void ShowHeroDamage(ShowState) override { calls.emplace_back("ShowHeroDamage"); }
    void SetHeroDamages(const std::vector<HeroDamaged>&) override { calls.emplace_back("SetHeroDamages"); }
    void ShowCampaignQuit(GameMode) override { calls.emplace_back("ShowCampaignQuit"); }
    void ShowRateGame() override { calls.emplace_back("ShowRateGame"); }
    void ShowWinBossFight(const std::vector<HeroDamaged>&) override { calls.emplace_back("ShowWinBossFight"); }
    void ShowLoseBossFight(const std::vector<HeroDamaged>&) override { calls.emplace_back("ShowLoseBossFight"); }

    // Matches whole entries: "Win" doesn't count "WinIcon on", and "SetGameMode" without its
    // number finds nothing.
    int Count(std::string_view call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
    bool Has(std::string_view call) const { return Count(call) > 0; }
};

// Writes bus messages into a list it doesn't own. calls must be set before the first message
// arrives, since the listener dereferences it unchecked. The lambda keeps a string_view and not a
// copy, so the names passed to Listen must outlive the listeners.
struct MessageRecorder final : host::Component {
    std::vector<std::string>* calls = nullptr;
    void Listen(std::initializer_list<std::string_view> names) {
        for (std::string_view name : names)
            EventManager::StartListening(name, *this, [this, name] { calls->push_back("msg " + std::string(name)); });
    }
};

// The main scene's battlefield from its template on the game's own tables and templates, a new
// player, a recording HUD. The director's game starts in each test.
class BattleTest : public ::testing::Test {
protected:
    BattleTest() {
        host::Log::SetConsoleEnabled(false);
        host::GameObject::Create("EventManager").AddComponent<EventManager>();
        // Created before the world templates are registered, because that step reads the layouts
        // through GameData::m_Instance.
        host::GameObject::Create("GameData").AddComponent<GameData>();
        host::GameObject::Create("ProfileManager").AddComponent<ProfileManager>();
        prefabs = &host::GameObject::Create("PrefabManager").AddComponent<PrefabManager>();
        // The component types are declared before the template index is loaded and the scene is
        // instantiated from it.
        DeclareUnitTypes(host::ComponentTypes::Of());
        DeclareFlowTypes(host::ComponentTypes::Of());
        host::TemplateLoader::LoadIndex();
        WorldTemplates::Register(GameData::m_Instance->GetWorldLayouts());
        TemplateLists::Fill(*prefabs);
        host::GameObject& recorder = host::GameObject::Create("Messages");
        messages = &recorder.AddComponent<MessageRecorder>();
        // Connected before Listen, so no message can meet a null list.
        messages->calls = &hud.calls;
        messages->Listen({Messages::CollectGold, Messages::LockAllMine, Messages::ReleaseAllMine});
        const host::Template* field = host::Templates::Find("Scenes/MainScene");
        // ASSERT macros can't be used in a constructor; the throw stops the setup before the null
        // template is dereferenced.
        if (field == nullptr) throw std::runtime_error("no main scene template");
        host::Instantiate(*field, {}, host::Quaternion::Identity());
        // Read after the scene is instantiated, since nothing above creates the director.
        director = IngameManager::Instance();
        profile = ProfileManager::MyProfile();
    }
    ~BattleTest() override { host::Log::SetConsoleEnabled(true); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.RunFrame();
    }
    // Adding 0.5 rounds to the nearest frame, so a product just under a whole number doesn't lose
    // one: 2.9 s is 174 frames, 0.45 s is 27.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
    // Frames until the condition holds; false when it never does within the limit.
    template <class Condition>
    bool Until(Condition done, double limitSeconds = 30.0) {
        // The condition is tested before each frame, so one that already holds costs no time. The
        // default limit is 1800 frames, and the return below tests once more after the last of
        // them.
        for (int i = 0, frames = static_cast<int>(limitSeconds * 60.0); i < frames; ++i) {
            if (done()) return true;
            engine.RunFrame();
        }
        return done();
    }
    CampaignManager& Campaign() const { return *director->m_CampaignManager; }
    // Kills every living enemy of the level, each reporting its death.
    void KillEnemies() const {
        // A handle may give null for a unit that is gone, and one already dead is skipped so that
        // its death isn't reported twice.
        for (const Handle<Character>& unit : Campaign().m_Characters)
            if (Character* alive = unit.Get(); alive != nullptr && !alive->IsDead()) alive->Dead();
    }
    int LivingEnemies() const {
        int living = 0;
        for (const Handle<Character>& unit : Campaign().m_Characters)
            if (const Character* alive = unit.Get(); alive != nullptr && !alive->IsDead()) ++living;
        return living;
    }
    void ClearCalls() { hud.calls.clear(); }

    // The order of these members matters. They are built from the top, so the HUD is registered
    // before the constructor's body creates the scene; they are destroyed from the bottom, so the
    // registration goes before the HUD it refers to, and the engine goes last. The raw pointers
    // below own nothing.
    host::Engine engine;
    RecordingHud hud;
    host::Seam<BattleHud>::Registration hudSeam = host::Seam<BattleHud>::Register(hud);
    PrefabManager* prefabs = nullptr;
    MessageRecorder* messages = nullptr;
    IngameManager* director = nullptr;
    PlayerProfile* profile = nullptr;
};

}  // namespace quintet::test
