/*
 * Checks how queued input turns into polled state. Nothing queued is visible until a frame runs;
 * the Down and Up answers then last for that frame, while the held state stays until a release is
 * queued and another frame has run.
 */
#include "host/input/internal/InputQueue.h"

#include <gtest/gtest.h>

#include "host/engine/Engine.h"
#include "host/input/Input.h"

namespace host {
namespace {

TEST(InputQueueTest, QueuedTapsShowForOneFrame) {
    Engine engine;
    // Without a phase argument the tap arrives as Began. It also presses mouse button 0 and sets
    // the mouse position, with z at 0.
    Input::QueueTap({100.0f, 200.0f});
    EXPECT_EQ(Input::touchCount(), 0);  // not before the frame
    engine.RunFrame();
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), (Vector3{100.0f, 200.0f, 0.0f}));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

    engine.RunFrame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));  // held until released

    Input::QueueTap({110.0f, 200.0f}, TouchPhase::Ended);
    engine.RunFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_THROW(Input::GetTouch(1), std::out_of_range);
}

TEST(InputQueueTest, BackKeyIsEscape) {
    Engine engine;
    Input::QueueKeyDown(KeyCode::Escape);
    engine.RunFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    // A frame without new events ends the Down answer but leaves the key held.
    engine.RunFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Input::QueueKeyUp(KeyCode::Escape);
    engine.RunFrame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

}  // namespace
}  // namespace host
