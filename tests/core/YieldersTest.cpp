/*
 * Checks that Yielders hands out one shared wait object per duration and that its cache lives as
 * long as the engine. Coroutines started at different times await the same object, so progress
 * must be kept per coroutine and not in the wait. An engine has to exist before the cache is used.
 */
#include "core/Yielders.h"

#include <gtest/gtest.h>

#include <cmath>

#include "host/engine/Engine.h"
#include "host/object/GameObject.h"
#include "host/time/Time.h"

using namespace quintet;

namespace {

struct Waiter : host::Component {
    int resumed = 0;
    host::Coroutine WaitHalfSecond() {
        co_await Yielders::Get(0.5f);
        ++resumed;
    }
};

TEST(YieldersTest, OneSharedWaitPerExactDuration) {
    host::Engine engine;
    const host::WaitForSeconds& half = Yielders::Get(0.5f);
    EXPECT_EQ(&Yielders::Get(0.5f), &half);
    EXPECT_NE(&Yielders::Get(0.50001f), &half);
    EXPECT_FLOAT_EQ(half.seconds, 0.5f);
    // Only 0.5 and 0.50001 have been requested so far; the repeated request added nothing.
    EXPECT_EQ(Yielders::Count(), 2);
    EXPECT_EQ(&Yielders::Get(NAN), &Yielders::Get(0.0f));  // a NaN wait would never end
}

TEST(YieldersTest, ManyCoroutinesShareOneWait) {
    host::Engine engine;
    Waiter& a = host::GameObject::Create("a").AddComponent<Waiter>();
    Waiter& b = host::GameObject::Create("b").AddComponent<Waiter>();
    a.StartCoroutine(a.WaitHalfSecond());
    // The staggered start separates the two waits: after 20 more frames a has had 30 and resumes,
    // while b has had 20 and needs another 10.
    engine.RunFrames(10);
    b.StartCoroutine(b.WaitHalfSecond());
    engine.RunFrames(20);  // a: 30 frames = 0.5 s
    EXPECT_EQ(a.resumed, 1);
    EXPECT_EQ(b.resumed, 0);
    engine.RunFrames(10);
    EXPECT_EQ(b.resumed, 1);
}

TEST(YieldersTest, CacheGoesWithTheEngine) {
    {
        host::Engine engine;
        Yielders::Get(1.0f);
        EXPECT_EQ(Yielders::Count(), 1);
    }
    // The first engine was destroyed at the end of the block, so the new one must start with an
    // empty cache.
    host::Engine next;
    EXPECT_EQ(Yielders::Count(), 0);
}

}  // namespace
