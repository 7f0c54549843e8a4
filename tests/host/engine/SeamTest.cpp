/*
 * Checks a registry, separate for each engine, whose newest registered implementation of an
 * interface is the one that answers. Register returns a handle owning the entry, Current gives the
 * answering object or null, and Call runs a function on it and returns whether there was one to
 * run it on.
 */
#include "host/engine/Seam.h"

#include <gtest/gtest.h>

namespace {

struct Face {
    virtual ~Face() = default;
    virtual int Answer() const = 0;
};

struct Implementer : Face {
    explicit Implementer(int value) : value(value) {}
    int Answer() const override { return value; }
    int value;
};

using FaceSeam = host::Seam<Face>;

TEST(SeamTest, EmptySeamAnswersNothingAndTheCallSaysSo) {
    host::Engine engine;
    EXPECT_EQ(FaceSeam::Current(), nullptr);
    bool ran = false;
    EXPECT_FALSE(FaceSeam::Call([&](Face&) { ran = true; }));
    EXPECT_FALSE(ran);
}

TEST(SeamTest, NewestAnswersAndDroppingAnOlderOneKeepsTheNewer) {
    host::Engine engine;
    Implementer first(1);
    Implementer second(2);
    auto older = FaceSeam::Register(first);
    {
        // The inner scope ends this registration through the handle's destructor. As the older one
        // was reset by then, nothing is left to answer.
        auto newer = FaceSeam::Register(second);
        EXPECT_EQ(FaceSeam::Current()->Answer(), 2);
        older.Reset();
        EXPECT_EQ(FaceSeam::Current()->Answer(), 2);
    }
    EXPECT_EQ(FaceSeam::Current(), nullptr);
}

TEST(SeamTest, DroppingTheNewestFallsBackAndAMovedHandleKeepsItsRegistration) {
    host::Engine engine;
    Implementer first(1);
    Implementer second(2);
    auto older = FaceSeam::Register(first);
    auto newer = FaceSeam::Register(second);
    FaceSeam::Registration moved = std::move(newer);
    EXPECT_TRUE(moved.IsRegistered());
    EXPECT_FALSE(newer.IsRegistered());
    EXPECT_EQ(FaceSeam::Current()->Answer(), 2);
    // With the newest entry gone the first one answers again, so Call delivers 1.
    moved.Reset();
    int answer = 0;
    EXPECT_TRUE(FaceSeam::Call([&](Face& face) { answer = face.Answer(); }));
    EXPECT_EQ(answer, 1);
}

TEST(SeamTest, EachEngineStartsEmptyAndAHandleOutlivingItsEngineIsHarmless) {
    Implementer implementer(7);
    // Declared outside both engine scopes so that the handle is still held when its engine is gone
    // and the next one starts.
    FaceSeam::Registration kept;
    {
        host::Engine engine;
        kept = FaceSeam::Register(implementer);
        EXPECT_EQ(FaceSeam::Current(), &implementer);
    }
    {
        host::Engine engine;
        EXPECT_EQ(FaceSeam::Current(), nullptr);
    }
    EXPECT_FALSE(kept.IsRegistered());
    kept.Reset();
}

}  // namespace
