/*
 * Checks that posted work waits in a queue until the engine runs its next frame, on the thread
 * that runs the frame.
 */
#include "host/MainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "host/Engine.h"
#include "host/Log.h"
#include "host/Time.h"

namespace host {
namespace {

TEST(MainThreadDispatcherTest, WorkPostedFromOtherThreadsRunsOnTheNextFrame) {
    Engine engine;
    const auto gameThread = std::this_thread::get_id();
    // A plain int is enough, because the posted work does not run on the posting threads.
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
    // After the joins all 4 x 100 posts are in the queue, so one frame must run exactly 400.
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
    // Frame 1 ran only the outer work; the inner one, posted meanwhile, runs in frame 2.
    EXPECT_EQ(innerFrame, 0);
    engine.RunFrame();
    EXPECT_EQ(innerFrame, 2);
}

TEST(MainThreadDispatcherTest, PostWithoutAnEngineIsDroppedWithAWarning) {
    LogCapture capture;
    MainThreadDispatcher::Post([] {});
    EXPECT_TRUE(capture.Contains("no engine", LogLevel::Warning));
}

}  // namespace
}  // namespace host
