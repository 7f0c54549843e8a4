// The first boss's balance: the headless player plays a new save as `quintet --memory --hours`
// does until level 25 first falls, then, with that line-up and that best level, takes boss tries
// back to back (the free fight, then the videos or gems the challenge popup offers) until the
// boss falls. One line per seed: the tries, the boss's hit points left after each, the line-up.
// Labelled long: run it with `ctest -L long` (QUINTET_ASSETS may name another content set).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/GameScenes.h"
#include "game/HeadlessPilot.h"
#include "game/HeadlessPlayer.h"
#include "game/StartupContent.h"
#include "host/app/Application.h"
#include "host/engine/Engine.h"
#include "host/log/Log.h"
#include "host/object/GameObject.h"
#include "host/scene/SceneManager.h"
#include "host/time/Time.h"
#include "profile/boss/BossFightData.h"
#include "profile/heroes/HeroProfileData.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"

using namespace quintet;

namespace {

constexpr int kBoundTries = 5;
constexpr int kMostTries = 30;
constexpr int kFramesPerHour = 60 * 60 * 60;
// Level 25 comes within the first hour or so; thirty tries of 210 s at most take two more.
constexpr long long kMostFrames = 6LL * kFramesPerHour;

struct Try {
    bool won = false;
    double seconds = 0.0;
    float hpLeft = 0.0f;  // fraction of the boss's most
};

struct SeedRun {
    double level25Minutes = -1.0;
    std::string lineUp;  // the heroes' levels, slot order
    std::string boss;    // hero, rank, hit points
    std::vector<Try> tries;
    int otherMatches = 0;  // campaign levels or mine floors between the tries: none expected
    bool challengeRanOut = false;
};

std::string BossOf(const BossFightData& boss) {
    const HeroDataConfig* config = boss.GetBossDataConfig();
    return (config != nullptr ? config->name : std::string("?")) + " rank " + std::to_string(boss.r) + " level " +
           std::to_string(boss.l) + " HP " + boss.GetMaxHP().ToString3();
}

// As the executable's hours: a frame at a time, the offline gold at the start, the hourly gift
// and trip to the background.
SeedRun PlaySeed(int seed) {
    host::EngineOptions options;
    options.seed = static_cast<std::uint64_t>(seed);
    options.clockStart = host::MakeDateTime(2026, 1, 5, 9, 0, 0);
    EXPECT_TRUE(StartupContent::Check(options).empty()) << "the content set is broken";
    host::Engine engine(options);
    HeadlessPlayer player;
    SeedRun run;
    bool backToBack = false, done = false;
    GameScenes::Register([&](const LevelResult& result) {
        player.LevelLine(result);
        PlayerProfile* profile = ProfileManager::MyProfile();
        if (profile == nullptr) return;
        if (!backToBack) {
            player.SpendBetweenLevels();
            if (result.mode != GameMode::CAMPAIGN || profile->pw < 25) return;
            backToBack = true;
            run.level25Minutes = host::Time::timeAsDouble() / 60.0;
            run.lineUp = HeadlessPlayer::LineUpLevels(*profile);
            host::GameObject* pilot = host::GameObject::Find("HeadlessPilot");
            if (pilot != nullptr) pilot->GetComponent<HeadlessPilot>()->bossTriesOnly = true;
            done = pilot == nullptr;
            return;
        }
        if (result.mode != GameMode::BOSS_FIGHT) {
            ++run.otherMatches;
            return;
        }
        const BossFightData* boss = profile->GetBossFightData();
        if (run.tries.empty() && boss != nullptr) run.boss = BossOf(*boss);
        run.tries.push_back({result.won, result.seconds, boss != nullptr ? boss->GetCurrentHPProgress() : 0.0f});
        run.challengeRanOut = !result.won && (boss == nullptr || boss->s != BossState::CHALLENGING);
        done = result.won || run.challengeRanOut || static_cast<int>(run.tries.size()) >= kMostTries;
    });
    host::SceneManager::LoadScene(GameScenes::kStartScene);
    for (long long frame = 1; frame <= kMostFrames && !done; ++frame) {
        engine.RunFrame();
        if (frame == 11) player.OnStart();
        if (frame % kFramesPerHour == 0) {
            player.PlayHour();
            host::Application::SetPaused(true);
            host::Application::SetPaused(false);
        }
    }
    return run;
}

std::string TriesText(const SeedRun& run) {
    std::string text;
    char part[64];
    for (const Try& t : run.tries) {
        std::snprintf(part, sizeof part, "%s%.0f%% (%.0f s)", text.empty() ? "" : ", ", t.hpLeft * 100.0f, t.seconds);
        text += part;
    }
    return text;
}

TEST(BossBalanceTest, TheFirstBossFallsWithinFiveTriesBackToBackFromLevel25) {
    if (std::getenv("QUINTET_BALANCE") == nullptr) GTEST_SKIP() << "a long test: ctest -L long runs it";
    host::Log::SetConsoleEnabled(false);
    std::vector<SeedRun> runs;
    for (int seed = 1; seed <= 5; ++seed) runs.push_back(PlaySeed(seed));
    host::Log::SetConsoleEnabled(true);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const SeedRun& run = runs[i];
        const int seed = static_cast<int>(i) + 1;
        const bool fell = !run.tries.empty() && run.tries.back().won;
        std::printf("seed %d: level 25 at %.1f min, line-up levels %s; boss %s; %s after %zu tries; HP left %s\n", seed,
                    run.level25Minutes, run.lineUp.c_str(), run.boss.c_str(),
                    fell ? "fell" : run.challengeRanOut ? "the challenge's hour ran out" : "still standing",
                    run.tries.size(), TriesText(run).c_str());
        ASSERT_GE(run.level25Minutes, 0.0) << "seed " << seed << ": level 25 never fell";
        EXPECT_EQ(run.otherMatches, 0) << "seed " << seed << ": a campaign level or mine floor came between two tries";
        EXPECT_TRUE(fell) << "seed " << seed;
        EXPECT_LE(static_cast<int>(run.tries.size()), kBoundTries) << "seed " << seed;
    }
}

}  // namespace
