// The same seed, step and clock give the same run: two runs of the game in one process, each
// in a fresh engine, leave the same preferences, log and objects. A second run that differs
// means state outlived the first engine (a process-wide static) or something read real time
// or an unseeded random source.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iomanip>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "battle/flow/IngameManager.h"
#include "battle/units/Creature.h"
#include "battle/units/Enemy.h"
#include "battle/units/Hero.h"
#include "battle/units/IngameEntityManager.h"
#include "core/EventManager.h"
#include "core/SimplePool.h"
#include "game/GameScenes.h"
#include "game/HeadlessPlayer.h"
#include "profile/boss/BossFightData.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "host/engine/Engine.h"
#include "host/log/LogCapture.h"
#include "host/object/Component.h"
#include "host/object/GameObject.h"
#include "host/object/internal/World.h"
#include "host/scene/Scene.h"
#include "host/scene/SceneManager.h"
#include "host/storage/PlayerPrefs.h"
#include "host/storage/internal/PreferenceStore.h"

using namespace quintet;

namespace {

namespace fs = std::filesystem;

constexpr int kFrames = 3000;  // the start-up scenes, then most of a minute in the main scene

// What a run leaves, one line per fact, in a stable order.
using Digest = std::vector<std::string>;

// A part of the digest read while the engine still lives. Later subsystems add theirs here.
using LivePart = std::function<void(host::Engine&, Digest&)>;

std::string Number(double value) {
    std::ostringstream text;
    text << std::setprecision(9) << value;
    return text.str();
}

void DigestObject(const host::GameObject& object, const std::string& path, Digest& digest) {
    const auto p = object.transform().position();
    std::string line = "object " + path + " active=" + std::to_string(object.activeSelf()) + " tag=" + object.tag() +
                       " layer=" + std::to_string(object.layer) + " at=" + Number(p.x) + "," + Number(p.y) + "," +
                       Number(p.z) + " generation=" + std::to_string(object.generation());
    for (const auto& component : object.components()) {
        line += std::string(" ") + typeid(*component).name() + (component->enabled() ? "" : "(off)");
    }
    digest.push_back(std::move(line));
    for (const host::Transform* child : object.transform().children()) {
        DigestObject(child->gameObject(), path + "/" + child->gameObject().name(), digest);
    }
}

void DigestScene(const host::Scene& scene, Digest& digest) {
    digest.push_back("scene " + scene.name() + " objects=" + std::to_string(scene.objectCount()));
    for (const host::GameObject* root : scene.GetRootGameObjects()) DigestObject(*root, root->name(), digest);
}

const std::vector<LivePart>& LiveParts() {
    static const std::vector<LivePart> parts = {
        [](host::Engine& engine, Digest& digest) {
            digest.push_back("frame " + std::to_string(kFrames) + " active " + host::SceneManager::GetActiveScene().name());
            for (std::size_t i = 0; i < host::SceneManager::sceneCount(); ++i) {
                DigestScene(host::SceneManager::GetSceneAt(i), digest);
            }
            DigestScene(engine.world().persistentScene(), digest);
        },
    };
    return parts;
}

// Every preference the run saved, read back from its file once the engine is gone.
void DigestPreferences(const fs::path& file, Digest& digest) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK) << file;
    sqlite3_stmt* select = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs ORDER BY key", -1, &select, nullptr), SQLITE_OK);
    while (sqlite3_step(select) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
        digest.push_back(std::string("pref ") + (key ? key : "") + " " + std::to_string(sqlite3_column_int(select, 1)) +
                         " " + (value ? value : "<null>"));
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
}

Digest RunGame(const fs::path& folder) {
    fs::remove_all(folder);
    Digest digest;
    host::LogCapture log;  // made first and dropped last: it hears the whole run, teardown included
    {
        host::EngineOptions options;
        options.seed = 20240101;
        options.preferenceFile = folder / host::PreferenceStore::kFileName;
        host::Engine engine(options);
        GameScenes::Register();
        host::SceneManager::LoadScene(GameScenes::kStartScene);
        engine.RunFrames(kFrames);
        for (const LivePart& part : LiveParts()) part(engine, digest);
        EXPECT_TRUE(host::PlayerPrefs::Save());
    }
    DigestPreferences(folder / host::PreferenceStore::kFileName, digest);
    for (const host::LogEntry& entry : log.Entries()) {
        digest.push_back("log " + std::to_string(static_cast<int>(entry.level)) + " " + entry.text);
    }
    return digest;
}

TEST(DeterminismTest, TwoRunsInFreshEnginesLeaveTheSameState) {
    // One folder for both runs, so that a path in a log line reads the same.
    const fs::path folder = fs::temp_directory_path() / ("quintet-determinism-" + std::to_string(::getpid()));
    const Digest first = RunGame(folder);
    const Digest second = RunGame(folder);
    fs::remove_all(folder);

    // The run reached the main scene and left something in each part.
    auto has = [&](const std::string& prefix) {
        for (const auto& line : first) {
            if (line.rfind(prefix, 0) == 0) return true;
        }
        return false;
    };
    EXPECT_TRUE(has("frame " + std::to_string(kFrames) + " active " + GameScenes::kMainScene));
    EXPECT_TRUE(has("object "));
    EXPECT_TRUE(has("log "));

    ASSERT_EQ(first.size(), second.size()) << "the runs left different amounts of state";
    for (std::size_t i = 0; i < first.size(); ++i) {
        ASSERT_EQ(first[i], second[i]) << "first difference at line " << i;
    }
}

// The battles: two runs with one seed, the headless player's hands stopping the rolls and tapping,
// leave the same level, gold, units, registry and pools: ten simulated minutes of the campaign
// (and the mine challenges its tickets allow), then, with the boss level passed and a mine ticket,
// the player's next boss fight and mine challenge (every match line of the modes goes in the digest).
constexpr int kCampaignFrames = 10 * 60 * 60;
constexpr int kSpecialModesCap = 15 * 60 * 60;
constexpr int kBossLevelPassed = 30;

template <class Unit>
std::string CurrentStateName(Unit& unit) {
    const auto* state = unit.GetStateMachine().CurrentState();
    return state != nullptr ? state->ToString() : "-";
}

std::string StateOf(IngameObject& unit) {
    if (auto* hero = dynamic_cast<Hero*>(&unit)) return CurrentStateName(*hero);
    if (auto* enemy = dynamic_cast<Enemy*>(&unit)) return CurrentStateName(*enemy);
    return "-";
}

void DigestTeam(const char* team, const EntityMap& map, Digest& digest) {
    map.ForEach([&](IngameObject& unit) {
        digest.push_back(std::string("unit ") + team + " " + std::to_string(unit.GetID()) + " " +
                         unit.gameObject().name() + " hp=" + unit.GetHp().ToString() + " state=" + StateOf(unit));
    });
}

Digest RunCampaign() {
    Digest digest;
    int levels = 0;
    HeadlessPlayer player;
    std::vector<std::string> specialMatches;
    bool bossFought = false, mineFought = false;
    {
        host::EngineOptions options;
        options.seed = 20240101;
        host::Engine engine(options);
        GameScenes::Register([&](const LevelResult& result) {
            const std::string line = player.LevelLine(result);
            if (result.mode == GameMode::CAMPAIGN) ++levels;
            else specialMatches.push_back(line);
            bossFought = bossFought || result.mode == GameMode::BOSS_FIGHT;
            mineFought = mineFought || result.mode == GameMode::MINE_CHALLENGE;
            player.SpendBetweenLevels();
        });
        host::SceneManager::LoadScene(GameScenes::kStartScene);
        engine.RunFrames(kCampaignFrames);
        PlayerProfile* profile = ProfileManager::MyProfile();
        EXPECT_NE(profile, nullptr);
        if (profile == nullptr) return digest;
        EXPECT_FALSE(bossFought) << "a new player has no boss fight open";
        profile->pw = std::max(profile->pw, kBossLevelPassed);
        if (profile->GetTotalMineTicket() <= 0) profile->AddMineTicket(1);
        mineFought = false;
        for (int frame = 0; frame < kSpecialModesCap && !(bossFought && mineFought); ++frame) engine.RunFrame();
        // Back in the campaign, the result popups closed.
        for (int frame = 0; frame < 10 * 60; ++frame) engine.RunFrame();
        EXPECT_TRUE(bossFought && mineFought) << "the player took no boss fight or no mine challenge";
        digest.push_back("levels ended " + std::to_string(levels) + ", level " + std::to_string(profile->wv) +
                         ", best " + std::to_string(profile->GetPassedLevel()) + ", gold " + profile->GetGold().ToString());
        for (const std::string& line : specialMatches) digest.push_back("match " + line);
        digest.push_back("mine floors " + std::to_string(profile->mu) + ", boss state " +
                         std::to_string(profile->GetBossFightData() != nullptr
                                            ? static_cast<int>(profile->GetBossFightData()->s)
                                            : -1));
        if (const IngameManager* director = IngameManager::Instance())
            digest.push_back("battle gold " + director->GetInstageGold().ToString() + " state " +
                             std::to_string(static_cast<int>(director->CurrentPlayState())) + " mode " +
                             std::to_string(static_cast<int>(director->GameMode())));
        const IngameEntityManager& registry = IngameEntityManager::Instance();
        DigestTeam("1", registry.Team1(), digest);
        DigestTeam("2", registry.Team2(), digest);
        digest.push_back("registry " + std::to_string(registry.Objects().size()) + " " +
                         std::to_string(registry.Team1().size()) + " " + std::to_string(registry.Team2().size()));
        for (const SimplePool::PoolSize& pool : SimplePool::Sizes())
            digest.push_back("pool " + pool.name + " " + std::to_string(pool.made) + " " + std::to_string(pool.inactive));
    }
    return digest;
}

// The committed digest of the campaign run. When content or rules change on purpose, renew it:
//   QUINTET_RENEW_GOLDEN=1 build/app_tests --gtest_filter='DeterminismTest.Campaign*'
const fs::path kGolden = fs::path(QUINTET_TEST_DIR) / "app" / "golden" / "campaign-10-minutes.txt";

TEST(DeterminismTest, CampaignBattlesOfTenMinutesMatchEachOtherAndTheGolden) {
    const Digest first = RunCampaign();
    const Digest second = RunCampaign();
    ASSERT_FALSE(first.empty());
    EXPECT_NE(first[0].find("levels ended"), std::string::npos);
    ASSERT_EQ(first.size(), second.size()) << "the runs left different amounts of state";
    for (std::size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "first difference at line " << i;

    if (std::getenv("QUINTET_RENEW_GOLDEN") != nullptr) {
        fs::create_directories(kGolden.parent_path());
        std::ofstream out(kGolden);
        for (const std::string& line : first) out << line << "\n";
        return;
    }
    std::ifstream in(kGolden);
    ASSERT_TRUE(in) << kGolden << " is missing; renew it (see above)";
    Digest golden;
    for (std::string line; std::getline(in, line);) golden.push_back(line);
    ASSERT_EQ(golden.size(), first.size()) << "the run differs from the golden digest; renew it if meant";
    for (std::size_t i = 0; i < first.size(); ++i)
        ASSERT_EQ(golden[i], first[i]) << "the run differs from the golden digest at line " << i << "; renew it if meant";
}

}  // namespace
