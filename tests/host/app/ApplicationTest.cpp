/*
 * Drives the static Application calls and checks what components hear and what the getters return.
 * Values come from the options of the running engine, so each test makes its own engine first.
 */
#include "host/app/Application.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/engine/StepRecorder.h"
#include "host/engine/Engine.h"
#include "host/log/Log.h"
#include "host/object/GameObject.h"

namespace host {
namespace {

using ::testing::ElementsAre;
using testing::StepLog;
using testing::StepRecorder;

TEST(ApplicationTest, PauseResumeAndQuitReachActiveComponents) {
    StepLog log;
    Engine engine;
    GameObject::Create("a").AddComponent<StepRecorder>(log, "a");
    auto& off = GameObject::Create("off");
    // The component is added while its object is still active, so its later silence comes from the
    // deactivation alone.
    off.AddComponent<StepRecorder>(log, "off");
    off.SetActive(false);
    // Drops the steps logged during creation, leaving only the application's calls to compare.
    log.Take();

    Application::SetPaused(true);
    EXPECT_TRUE(Application::isPaused());
    Application::SetPaused(true);  // a second pause is heard again
    Application::SetPaused(false);
    Application::Quit();
    Application::Quit();  // once only
    EXPECT_TRUE(Application::isQuitRequested());
    EXPECT_THAT(log.Take(), ElementsAre("a.Pause", "a.Pause", "a.Resume", "a.Quit"));
}

TEST(ApplicationTest, ScreenAndVersionComeFromTheOptions) {
    EngineOptions options;
    options.screenWidth = 720;
    options.screenHeight = 1280;
    options.version = "2.3.4";
    options.versionCode = 234;
    Engine engine(options);
    EXPECT_EQ(Application::screenWidth(), 720);
    EXPECT_EQ(Application::screenHeight(), 1280);
    EXPECT_EQ(Application::version(), "2.3.4");
    EXPECT_EQ(Application::versionCode(), 234);
    LogCapture capture;
    // A zero width is refused and the earlier 720 stays.
    Application::SetScreenSize(0, 100);
    EXPECT_EQ(Application::screenWidth(), 720);
    // Here the request shows up as an Info log entry, which is what the test can observe.
    Application::OpenStorePage();
    EXPECT_TRUE(capture.Contains("Open store page", LogLevel::Info));
}

}  // namespace
}  // namespace host
