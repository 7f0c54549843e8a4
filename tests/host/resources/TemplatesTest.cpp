/*
 * Turns registered builder functions into live objects and checks what happens on the way. A test
 * registers a builder under a name, looks the template up, instantiates it and compares the
 * recorded lifecycle steps with the expected order. The StepRecorder components write to the
 * fixture's log, and taking from the log empties it, so an expectation covers just the steps since
 * the previous one. Running a frame on the fixture's engine then drives Start, Update and
 * LateUpdate.
 */
#include "host/resources/Templates.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "host/engine/StepRecorder.h"
#include "host/engine/Engine.h"
#include "host/log/Log.h"
#include "host/object/GameObject.h"
#include "host/resources/Resources.h"
#include "host/scene/Scene.h"
#include "host/scene/SceneManager.h"

namespace host {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::StepLog;
using testing::StepRecorder;

using TemplatesTest = testing::RecorderTest;

TEST_F(TemplatesTest, CreationStepsRunBeforeInstantiateReturnsWithBuilderValues) {
    int valueSeenInAwake = -1;
    Templates::Register("UI/PopupHero", [&](GameObject& root) {
        auto& recorder = root.AddComponent<StepRecorder>(log, "root");
        // The value and the callback are set after AddComponent has returned, so Awake can see 7
        // only if it is put off until the builder is done. An Awake run inside AddComponent would
        // miss the callback and leave valueSeenInAwake at -1.
        recorder.value = 7;
        recorder.onAwake = [&](StepRecorder& self) { valueSeenInAwake = self.value; };
        GameObject::Create("Child", &root.transform()).AddComponent<StepRecorder>(log, "child");
    });
    auto& parent = GameObject::Create("Canvas");
    const Template* popup = Resources::LoadTemplate("UI/PopupHero");
    ASSERT_NE(popup, nullptr);

    GameObject& copy = Instantiate(*popup, &parent.transform(), {1.0f, 2.0f, 0.0f});
    EXPECT_THAT(log.Take(), ElementsAre("root.Awake", "child.Awake", "root.OnEnable", "child.OnEnable"));
    EXPECT_EQ(valueSeenInAwake, 7);
    EXPECT_EQ(copy.name(), "UI/PopupHero");
    EXPECT_EQ(copy.transform().parent(), &parent.transform());
    EXPECT_EQ(copy.transform().localPosition(), (Vector3{1.0f, 2.0f, 0.0f}));
    engine.RunFrame();
    EXPECT_THAT(log.Take(), ElementsAre("root.Start", "child.Start", "root.Update@1", "child.Update@1",
                                        "root.LateUpdate", "child.LateUpdate"));
}

TEST_F(TemplatesTest, StoredInactiveRootWaitsForActivation) {
    Templates::Register("Bullet_1", [&](GameObject& root) {
        root.AddComponent<StepRecorder>(log, "bullet");
        // Runs before Awake has had its turn, so the copy comes out inactive with nothing
        // recorded.
        root.SetActive(false);
    });
    GameObject& copy = Instantiate(*Templates::Find("Bullet_1"));
    EXPECT_FALSE(copy.activeSelf());
    EXPECT_THAT(log.Take(), IsEmpty());
    copy.SetActive(true);
    EXPECT_THAT(log.Take(), ElementsAre("bullet.Awake", "bullet.OnEnable"));
}

TEST_F(TemplatesTest, StoredActiveTemplateThatDeactivatesItselfAtCreation) {
    Templates::Register("PopupSelfHiding", [&](GameObject& root) {
        auto& first = root.AddComponent<StepRecorder>(log, "first");
        // Turning the object off in the first Awake holds back the second component's Awake and
        // both OnEnable calls. The later SetActive(true) makes up for what was held back and does
        // not repeat first.Awake.
        first.onAwake = [](StepRecorder& self) { self.gameObject().SetActive(false); };
        root.AddComponent<StepRecorder>(log, "second");
    });
    GameObject& copy = Instantiate(*Templates::Find("PopupSelfHiding"));
    EXPECT_FALSE(copy.activeSelf());
    // The second component awakes only when the object is first active, and nobody is enabled.
    EXPECT_THAT(log.Take(), ElementsAre("first.Awake"));
    engine.RunFrame();
    EXPECT_THAT(log.Take(), IsEmpty());
    copy.SetActive(true);
    EXPECT_THAT(log.Take(), ElementsAre("second.Awake", "first.OnEnable", "second.OnEnable"));
}

TEST_F(TemplatesTest, BuilderThatThrowsLeavesNothingBehind) {
    Templates::Register("Broken", [&](GameObject& root) {
        root.AddComponent<StepRecorder>(log, "broken");
        // A root with one component already exists here; the scene must still count zero objects
        // afterwards.
        throw std::runtime_error("bad template data");
    });
    EXPECT_THROW(Instantiate(*Templates::Find("Broken")), std::runtime_error);
    EXPECT_THAT(log.Take(), IsEmpty());
    engine.RunFrame();
    EXPECT_THAT(log.Take(), IsEmpty());
    EXPECT_EQ(SceneManager::GetActiveScene().objectCount(), 0u);
}

TEST_F(TemplatesTest, RegisteringANameAgainReplacesTheBuilderInPlace) {
    Templates::Register("Levels/World_3", [](GameObject& root) { root.SetTag("old"); });
    // Taken before the second Register, to show that a pointer a caller holds stays usable and
    // builds with the new builder.
    const Template* before = Templates::Find("Levels/World_3");
    LogCapture capture;
    Templates::Register("Levels/World_3", [](GameObject& root) { root.SetTag("new"); });
    EXPECT_EQ(Templates::Find("Levels/World_3"), before);
    EXPECT_EQ(Instantiate(*before).tag(), "new");
    EXPECT_TRUE(capture.Contains("registered again", LogLevel::Warning));
    EXPECT_EQ(Templates::Find("Levels/World_4"), nullptr);
}

}  // namespace
}  // namespace host
