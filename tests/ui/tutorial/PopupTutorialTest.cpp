/*
 * Activates tutorial steps on a fake profile and checks that the popup, the marker and the
 * manager's state agree. Activating a step opens the popup and lifts the marker made for that
 * step, which gives the marker's object a canvas, a raycaster and an event trigger. A tap on that
 * trigger, or a tutorial click event, completes the step and closes the popup, while a plain close
 * leaves the step open. The tests create their markers before they activate a step, and run a
 * frame before they check that the added components are gone.
 */
#include "ui/tutorial/PopupTutorial.h"

#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "host/engine/Engine.h"
#include "host/input/Input.h"
#include "host/resources/Templates.h"
#include "host/ui/Canvas.h"
#include "host/ui/EventTrigger.h"
#include "host/ui/GraphicRaycaster.h"
#include "profile/missions/MissionFakes.h"
#include "profile/tutorial/TutorialManager.h"
#include "ui/GUIMissionScreens.h"
#include "ui/framework/GUIManager.h"
#include "ui/tutorial/UITutorialPoint.h"

namespace quintet {
namespace {

// The tutorial popup from its template, with a pointer, and the tutorial on a fake profile.
class PopupTutorialTest : public ::testing::Test {
protected:
    PopupTutorialTest() {
        host::GameObject::Create("EventManager").AddComponent<EventManager>();
        host::GameObject::Create("MainCanvas");
        // The template is registered in code, with just a root and a pointer child, before a test
        // can ask for the popup. The popup gets its pointer here because nothing else in the
        // fixture sets it.
        host::Templates::Register("UI/PopupTutorial", [](host::GameObject& root) {
            auto& pointer = host::GameObject::Create("Pointer", &root.transform());
            root.AddComponent<PopupTutorial>().tutorialPointer = &pointer;
        });
        auto& object = host::GameObject::Create("GUIManager");
        manager = &object.AddComponent<GUIManager>();
        object.AddComponent<GUIMissionScreens>();
        tutorial = &host::GameObject::Create("TutorialManager").AddComponent<TutorialManager>();
        tutorial->SetProfile(&profile);
    }
    UITutorialPoint& Marker(const std::string& name, TutorialStep step) {
        return host::GameObject::Create(name).AddComponent<UITutorialPoint>(step);
    }
    // Gives null both when no popup is open and when the current one is of another type.
    PopupTutorial* Shown() const { return dynamic_cast<PopupTutorial*>(manager->GetCurrentPopup()); }
    // One of the three components is enough to count as lifted, so a false result proves that all
    // three are gone. A true result proves only one of them, so the first test also looks at the
    // canvas.
    static bool Lifted(const UITutorialPoint& marker) {
        const host::GameObject& object = marker.gameObject();
        return object.GetComponent<host::Canvas>() != nullptr || object.GetComponent<host::GraphicRaycaster>() != nullptr ||
               object.GetComponent<host::EventTrigger>() != nullptr;
    }

    // Declared first, so it exists before the constructor creates objects and is destroyed after
    // the other members. The two pointers below refer to components on those objects and own
    // nothing.
    host::Engine engine;
    test::FakeProfile profile;
    GUIManager* manager = nullptr;
    TutorialManager* tutorial = nullptr;
};

TEST_F(PopupTutorialTest, TheTapCompletesTheStepAndLowersTheMarker) {
    auto& marker = Marker("FightButton", TutorialStep::START_FIGHT);
    marker.transform().SetPosition({3.0f, 4.0f, 0.0f});
    tutorial->ActiveTutorialStep(TutorialStep::START_FIGHT, false);
    PopupTutorial* popup = Shown();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(Lifted(marker));
    EXPECT_EQ(marker.gameObject().GetComponent<host::Canvas>()->sortingOrder, UITutorialPoint::kLiftedSortingOrder);
    host::GameObject* pointer = popup->tutorialPointer;
    engine.RunFrames(15);  // the fade-in's scale settles
    EXPECT_NEAR(pointer->transform().position().x, 3.0f, 1e-4);
    marker.transform().SetPosition({5.0f, 1.0f, 0.0f});  // the button moves: the pointer follows
    engine.RunFrame();
    EXPECT_NEAR(pointer->transform().position().x, 5.0f, 1e-4);

    host::Input::QueueKeyDown(host::KeyCode::Escape);  // the overlay ignores the back key
    engine.RunFrame();
    EXPECT_EQ(Shown(), popup);

    // The trigger exists only while the marker is lifted, so this line relies on the ASSERT_TRUE
    // above.
    marker.gameObject().GetComponent<host::EventTrigger>()->OnPointerClick({});
    EXPECT_TRUE(tutorial->IsCompletedTutorialStep(TutorialStep::START_FIGHT));
    EXPECT_EQ(Shown(), nullptr);
    engine.RunFrame();
    EXPECT_FALSE(Lifted(marker));
}

TEST_F(PopupTutorialTest, TheFightReportMarksTheStepAndAMarkerMayGoAfterItsTap) {
    auto& marker = Marker("FightButton", TutorialStep::START_FIGHT);
    marker.IsDestroyAfterActive = true;
    // The early event must not use up the step: activating it below still opens the popup, and the
    // same call then completes it.
    PopupTutorial::Events::TriggerTutorialClick(TutorialStep::START_FIGHT, true);  // no popup yet: nothing
    tutorial->ActiveTutorialStep(TutorialStep::START_FIGHT, false);
    ASSERT_NE(Shown(), nullptr);
    PopupTutorial::Events::TriggerTutorialClick(TutorialStep::START_FIGHT, true);
    EXPECT_TRUE(tutorial->IsCompletedTutorialStep(TutorialStep::START_FIGHT));
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_TRUE(marker.gameObject().IsDestroyed());  // lowered by the close, which destroys this marker
}

TEST_F(PopupTutorialTest, AClosedOrReplacedStepLeavesNoMarkerLiftedAndIsOfferedAgain) {
    auto& fight = Marker("FightButton", TutorialStep::START_FIGHT);
    auto& quest = Marker("QuestBar", TutorialStep::COMPLETE_QUEST_1);
    tutorial->ActiveTutorialStep(TutorialStep::START_FIGHT, false);
    PopupTutorial* popup = Shown();
    ASSERT_NE(popup, nullptr);
    // The open popup is reused, as the same pointer shows. The old marker must become inactive at
    // once, or two markers would be active together.
    tutorial->ActiveTutorialStep(TutorialStep::COMPLETE_QUEST_1, false);  // another step on the open popup
    ASSERT_EQ(Shown(), popup);
    EXPECT_FALSE(fight.IsActive());
    EXPECT_TRUE(quest.IsActive());

    // Closed without a tap: the state goes back to NONE and the step is not recorded as completed,
    // so it can be shown again.
    popup->OnClose();
    EXPECT_FALSE(quest.IsActive());
    EXPECT_EQ(tutorial->tutorialState(), TutorialState::NONE);
    EXPECT_FALSE(tutorial->IsCompletedTutorialStep(TutorialStep::START_FIGHT));
    engine.RunFrame();
    EXPECT_FALSE(Lifted(fight));
    EXPECT_FALSE(Lifted(quest));
    EXPECT_TRUE(tutorial->IsGoodToShowTutorial(TutorialStep::START_FIGHT));
}

}  // namespace
}  // namespace quintet
