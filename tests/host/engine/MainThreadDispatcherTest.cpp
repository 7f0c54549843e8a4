#include "host/engine/internal/MainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "host/engine/Engine.h"
#include "host/log/Log.h"
#include "host/time/Time.h"

namespace host {
namespace {

TEST(MainThreadDispatcherTest, WorkPostedFromOtherThreadsRunsOnTheNextFrame) {
    Engine engine;
    const auto gameThread = std::this_thread::get_id();
    int ran = 0;
    bool allOnGameThread = true;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 100; ++i) {
                MainThreadDispatcher::Post([&] {
                    ++ran;
                    allOnGameThread = allOnGameThread && std::this_thread::get_id() == gameThread;
                });
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(ran, 0);
    engine.RunFrame();
    EXPECT_EQ(ran, 400);
    EXPECT_TRUE(allOnGameThread);
}

TEST(MainThreadDispatcherTest, WorkPostedByWorkWaitsForTheNextFrame) {
    Engine engine;
    long long innerFrame = 0;
    MainThreadDispatcher::Post([&] { MainThreadDispatcher::Post([&] { innerFrame = Time::frameCount(); }); });
    engine.RunFrame();
    EXPECT_EQ(innerFrame, 0);
    engine.RunFrame();
    EXPECT_EQ(innerFrame, 2);
}

// A service thread keeps posting while engines are made and destroyed (one test after another).
TEST(MainThreadDispatcherTest, PostingWhileEnginesComeAndGoIsSafe) {
    const bool console = Log::consoleEnabled();
    Log::SetConsoleEnabled(false);  // the dropped posts warn
    std::atomic<bool> stop{false};
    std::atomic<int> posted{0};
    int ran = 0;  // on the game thread only
    const auto gameThread = std::this_thread::get_id();
    bool allOnGameThread = true;
    std::thread service([&] {
        while (!stop) {
            MainThreadDispatcher::Post([&] {
                ++ran;
                allOnGameThread = allOnGameThread && std::this_thread::get_id() == gameThread;
            });
            ++posted;
        }
    });
    // Until many posts have met engines being made, living and going, and some of them were
    // taken by a live engine and run in its frame while the service thread went on posting.
    // Bounded by time, not by a count of engines: on a loaded machine the service thread may get
    // little of the processor.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    int engines = 0;
    for (; (posted < 200000 || ran < 100) && std::chrono::steady_clock::now() < giveUp; ++engines) {
        Engine engine;
        engine.RunFrame();
    }
    stop = true;
    service.join();
    Log::SetConsoleEnabled(console);
    EXPECT_GE(ran, 100) << "of " << posted.load() << " posts over " << engines << " engines";
    EXPECT_TRUE(allOnGameThread);
}

TEST(MainThreadDispatcherTest, PostWithoutAnEngineIsDroppedWithAWarning) {
    LogCapture capture;
    MainThreadDispatcher::Post([] {});
    EXPECT_TRUE(capture.Contains("no engine", LogLevel::Warning));
}

}  // namespace
}  // namespace host
