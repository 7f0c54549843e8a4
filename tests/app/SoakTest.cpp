// A simulated day of every mode (the campaign, a boss fight whenever a ticket allows, a mine
// challenge whenever a floor opens): what the game keeps (pools, the registry, the bus's
// listeners, live objects, the shared waits) must stop growing after the first hour, and no error
// is logged. Labelled long: run it with `ctest -L long`.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "battle/units/IngameEntityManager.h"
#include "core/EventManager.h"
#include "core/SimplePool.h"
#include "core/Yielders.h"
#include "game/GameScenes.h"
#include "game/HeadlessPlayer.h"
#include "host/engine/Engine.h"
#include "host/log/Log.h"
#include "host/log/LogCapture.h"
#include "host/object/internal/World.h"
#include "host/scene/Scene.h"
#include "host/scene/SceneManager.h"

using namespace quintet;

namespace {

// One reading of the counts the soak compares; the first hour's reading is the ceiling for the 23
// after it. kinds is printed but has no check of its own.
struct Holdings {
    long long pooled = 0;
    std::size_t kinds = 0;  // pools: one per template ever pooled
    std::size_t registry = 0, listeners = 0, objects = 0;
    int waits = 0;
};

Holdings Read(host::Engine& engine) {
    Holdings h;
    for (const SimplePool::PoolSize& pool : SimplePool::Sizes()) {
        h.pooled += pool.made;
        ++h.kinds;
    }
    const IngameEntityManager& registry = IngameEntityManager::Instance();
    h.registry = registry.Objects().size() + registry.Team1().size() + registry.Team2().size();
    h.listeners = EventManager::ListenerCount();
    for (std::size_t i = 0; i < host::SceneManager::sceneCount(); ++i)
        h.objects += host::SceneManager::GetSceneAt(i).objectCount();
    // The persistent scene is reached through the world and not by index, so its objects are added
    // separately.
    h.objects += engine.world().persistentScene().objectCount();
    h.waits = Yielders::Count();
    return h;
}

// Takes the resident set size from Linux's /proc/self/status: substr(6) drops "VmRSS:", then stol
// skips the blanks and stops at the unit, so "VmRSS:   5120 kB" gives 5120. Without the file or
// the line the result is -1. The figure is printed, not asserted.
long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

TEST(SoakTest, ADayOfEveryModeHoldsNoMoreAfterTheFirstHour) {
    // Any value enables the run, even an empty one, since the check is for null alone.
    if (std::getenv("QUINTET_SOAK") == nullptr) GTEST_SKIP() << "a long test: ctest -L long runs it";
    host::Log::SetConsoleEnabled(false);
    host::LogCapture log;
    host::Engine engine;
    HeadlessPlayer player;
    int bossFights = 0, mineChallenges = 0;
    // The lambda holds player and both counters by reference, so they must outlive the last level
    // result. Each comparison adds 0 or 1.
    GameScenes::Register([&](const LevelResult& result) {
        player.LevelLine(result);  // counted for the summary
        bossFights += result.mode == GameMode::BOSS_FIGHT;
        mineChallenges += result.mode == GameMode::MINE_CHALLENGE;
        player.SpendBetweenLevels();
    });
    host::SceneManager::LoadScene(GameScenes::kStartScene);
    // 216,000 frames: an hour at 60 frames a second.
    constexpr int kFramesPerHour = 60 * 60 * 60;
    Holdings first;
    for (int hour = 1; hour <= 24; ++hour) {
        engine.RunFrames(kFramesPerHour);
        player.PlayHour();
        const Holdings now = Read(engine);
        if (hour == 1 || hour == 24) std::printf("hour %d: RSS %ld kB\n", hour, ResidentKilobytes());
        std::printf("hour %d: pooled %lld in %zu pools, registry %zu, listeners %zu, objects %zu, waits %d; %s\n", hour,
                    now.pooled, now.kinds, now.registry, now.listeners, now.objects, now.waits,
                    player.SummaryLine().c_str());
        if (hour == 1) {
            first = now;
            continue;
        }
        // Each hour is held against hour 1 and not against the hour before, so slow growth can't
        // creep past; a drop is fine.
        EXPECT_LE(now.pooled, first.pooled) << "hour " << hour;
        EXPECT_LE(now.registry, first.registry) << "hour " << hour;
        EXPECT_LE(now.listeners, first.listeners) << "hour " << hour;
        EXPECT_LE(now.objects, first.objects) << "hour " << hour;
        EXPECT_LE(now.waits, first.waits) << "hour " << hour;
    }
    host::Log::SetConsoleEnabled(true);
    // Without these two checks a day that stayed in the campaign could pass.
    EXPECT_GT(bossFights, 0);
    EXPECT_GT(mineChallenges, 0);
    int errors = 0;
    // The && counts entries at Error level alone and lists the first ten: 25 errors give ten
    // failures with their text, and the last check then fails on 25.
    for (const host::LogEntry& entry : log.Entries())
        if (entry.level == host::LogLevel::Error && ++errors <= 10) ADD_FAILURE() << "error logged: " << entry.text;
    EXPECT_EQ(errors, 0);
}

}  // namespace
