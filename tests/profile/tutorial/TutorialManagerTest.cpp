/*
 * Drives a TutorialManager through the tutorial steps by playing the player's part, with fake
 * screens, a fake profile and fake pointed elements around it. A step passes three stages:
 * IsGoodToShowTutorial judges whether it may start, ActiveTutorialStep shows it and puts the
 * manager in WAIT, and Mark completes it and returns the state to NONE. Progress lives in integer
 * flags in PlayerPrefs, so what one call saves decides which step the next call may offer. The
 * profile and the open popups are the other inputs, and the tests change them directly between
 * calls.
 */
#include "profile/tutorial/TutorialManager.h"

#include <gtest/gtest.h>

#include "profile/missions/MissionFakes.h"
#include "core/Messages.h"
#include "host/log/LogCapture.h"
#include "host/storage/PlayerPrefs.h"

namespace quintet::test {
namespace {

// Stands in for a UI element the tutorial can point at. click holds the callback handed to Active
// until Deactive drops it, along with whatever it captured. The tests do not call click: they play
// a tap by calling Mark on the manager.
struct Point final : TutorialPoint {
    explicit Point(TutorialStep s) : step(s) {}
    TutorialStep GetTutorialStep() const override { return step; }
    void Active(std::function<void()> onClick) override { click = std::move(onClick); }
    void Deactive() override { click = nullptr; }
    TutorialStep step;
    std::function<void()> click;
};

class TutorialManagerTest : public MissionFixtureBase, public ::testing::Test {
protected:
    TutorialManagerTest() {
        tutorial = &host::GameObject::Create("TutorialManager").AddComponent<TutorialManager>();
        // The manager gets the profile by pointer, so a later change such as profile.pw = 1 counts
        // at its next check without another SetProfile.
        tutorial->SetProfile(&profile);
        // One point is made for each step value from 1 to 11, so the point of step s sits at index
        // s - 1 and points[0] belongs to START_FIGHT.
        for (int s = 1; s <= 11; ++s) points.push_back(std::make_unique<Point>(static_cast<TutorialStep>(s)));
        for (auto& point : points) tutorial->RegisterUITutorialPoint(*point);
    }

    // The screens that host steps ask in their order; the first step that may be shown starts.
    TutorialStep Offer() {
        // The list follows the screens, not the step numbers: OPEN_LINE_UP (5) is asked before
        // COMPLETE_QUEST_1 (2). The walk below still gets 2 before 5, so the order has to come
        // from the manager's own conditions and not from this loop.
        for (TutorialStep step : {TutorialStep::START_FIGHT, TutorialStep::OPEN_LINE_UP, TutorialStep::COMPLETE_QUEST_1,
                                  TutorialStep::UNLOCK_1_HERO, TutorialStep::OPEN_HERO_INFO,
                                  TutorialStep::SELECT_HERO_TO_LINEUP, TutorialStep::UNLOCK_HERO_SKILL}) {
            if (tutorial->IsGoodToShowTutorial(step)) {
                tutorial->ActiveTutorialStep(step, true);
                return step;
            }
        }
        return TutorialStep::NONE;
    }

    FakeProfile profile;
    RecordingScreens screens;
    TutorialManager* tutorial = nullptr;
    std::vector<std::unique_ptr<Point>> points;
};

TEST_F(TutorialManagerTest, NewPlayerWalksTheStepsInOrder) {
    std::vector<int> order;
    auto record = [&order](TutorialStep step) { order.push_back(static_cast<int>(step)); };
    // A round either marks one offered step or makes one move for the player. The limit of 20
    // keeps a manager that goes on offering steps from looping for ever.
    for (int round = 0; round < 20; ++round) {
        const TutorialStep step = Offer();
        if (step == TutorialStep::NONE) {
            // What the player does between the pointed taps.
            if (profile.pw == 0) {
                profile.pw = 1;
            } else if (tutorial->IsCompletedTutorialStep(TutorialStep::UNLOCK_1_HERO) &&
                       !tutorial->IsCompletedTutorialStep(TutorialStep::TURN_OFF_UNLOCK_HERO)) {
                // Steps 7 and 11 have no pointed tap. The closing of a popup completes them, so
                // the flag is saved directly and the step is recorded by hand instead of through
                // Mark.
                TutorialManager::SaveUnlockTutorial(TutorialStep::TURN_OFF_UNLOCK_HERO);  // new-hero popup closes
                record(TutorialStep::TURN_OFF_UNLOCK_HERO);
            } else if (tutorial->IsCompletedTutorialStep(TutorialStep::OPEN_LINE_UP) &&
                       !tutorial->IsCompletedTutorialStep(TutorialStep::SELECT_HERO_TO_LINEUP) && screens.openPopups.empty()) {
                // The line-up popup has to be open before SELECT_HERO_TO_LINEUP is offered. The
                // empty() test above keeps it from being pushed twice: if the step were still
                // refused with the popup open, the chain would reach the break and the order check
                // would fail.
                screens.openPopups.push_back(UIID::POPUP_LINE_UP);
            } else if (tutorial->IsCompletedTutorialStep(TutorialStep::SELECT_HERO_TO_LINEUP) &&
                       !tutorial->IsCompletedTutorialStep(TutorialStep::TURN_OFF_LINE_UP)) {
                screens.openPopups.clear();  // the line-up popup closes
                TutorialManager::SaveUnlockTutorial(TutorialStep::TURN_OFF_LINE_UP);
                record(TutorialStep::TURN_OFF_LINE_UP);
            } else if (tutorial->IsCompletedTutorialStep(TutorialStep::OPEN_HERO_INFO) && screens.openPopups.empty()) {
                screens.openPopups.push_back(UIID::POPUP_HERO_INFO);
            } else {
                // No step is offered and the player has no move left, so the walk is over.
                break;
            }
            continue;
        }
        EXPECT_EQ(tutorial->tutorialState(), TutorialState::WAIT);
        // Offer asks about the whole list again, including steps that might otherwise qualify, so
        // this shows that WAIT blocks them and not just the step being shown.
        EXPECT_EQ(Offer(), TutorialStep::NONE);  // nothing else while one waits
        record(step);
        tutorial->Mark(step);
    }
    // Nine steps are recorded: seven offered and marked, plus 7 and 11 saved by closing popups.
    // Steps 3 and 8 do not occur. The message count below is 7 and not 9 because the two direct
    // saves send no CheckTutorial.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 4, 7, 5, 6, 11, 9, 10}));
    EXPECT_EQ(messages[Messages::CheckTutorial], 7);  // one per marked tap
    EXPECT_EQ(host::PlayerPrefs::GetInt("KEY_START_FIGHT"), 1);
    EXPECT_EQ(host::PlayerPrefs::GetInt("KEY_UNLOCK_HERO_SKILL"), 1);
}

TEST_F(TutorialManagerTest, ShowingClosesThePopupWhenAskedAndRunsTheCallbackOnce) {
    int called = 0;
    tutorial->ActiveTutorialStep(TutorialStep::START_FIGHT, true, [&called] { ++called; });
    // The order matters: the open popup is closed first, then the tutorial popup is shown. With
    // false as the second argument, as in the last part of this test, the "close" call is missing.
    EXPECT_EQ(screens.calls, (std::vector<std::string>{"close", "tutorial1"}));
    tutorial->Mark(TutorialStep::UNLOCK_1_HERO);  // not the step shown
    EXPECT_EQ(tutorial->tutorialState(), TutorialState::WAIT);
    EXPECT_FALSE(tutorial->IsCompletedTutorialStep(TutorialStep::UNLOCK_1_HERO));
    tutorial->Mark(TutorialStep::START_FIGHT);
    // The first Mark put the state back to NONE, so this one finds no step waiting and the
    // callback is not run again.
    tutorial->Mark(TutorialStep::START_FIGHT);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(tutorial->tutorialState(), TutorialState::NONE);

    screens.calls.clear();
    tutorial->ActiveTutorialStep(TutorialStep::SELECT_HERO_TO_LINEUP, false);
    EXPECT_EQ(screens.calls, (std::vector<std::string>{"tutorial6"}));
}

TEST_F(TutorialManagerTest, WithoutAPopupOrAnElementTheStepIsOfferedAgainLater) {
    host::LogCapture log;
    // The tutorial popup cannot be shown. The manager must then stay in NONE: in WAIT it would
    // refuse further steps although the player has nothing to tap.
    screens.tutorialPopup = false;
    tutorial->ActiveTutorialStep(TutorialStep::START_FIGHT, false);
    EXPECT_EQ(tutorial->tutorialState(), TutorialState::NONE);
    EXPECT_TRUE(log.Contains("Show Tutorial START_FIGHT"));
    EXPECT_TRUE(tutorial->IsGoodToShowTutorial(TutorialStep::START_FIGHT));

    screens.tutorialPopup = true;
    // Now the popup is available but the element to point at is gone. The result has to be the
    // same as before: no WAIT state.
    tutorial->UnregisterUITutorialPoint(*points[0]);
    EXPECT_EQ(tutorial->GetUITutorialPoint(TutorialStep::START_FIGHT), nullptr);
    tutorial->ActiveTutorialStep(TutorialStep::START_FIGHT, false);
    EXPECT_EQ(tutorial->tutorialState(), TutorialState::NONE);
}

TEST_F(TutorialManagerTest, GatesAndRegistration) {
    profile.tutorial = false;
    EXPECT_FALSE(tutorial->IsGoodToShowTutorial(TutorialStep::START_FIGHT));
    profile.tutorial = true;
    EXPECT_TRUE(tutorial->IsGoodToShowTutorial(TutorialStep::START_FIGHT));
    for (TutorialStep never : {TutorialStep::NONE, TutorialStep::OPEN_RANGER_TAB, TutorialStep::TURN_OFF_UNLOCK_HERO,
                               TutorialStep::OPEN_WARRIOR_TAB, TutorialStep::TURN_OFF_LINE_UP}) {
        // These values are refused whatever the progress: NONE is no step, and the others are not
        // started through an offer, though two of them are completed by a closing popup.
        EXPECT_FALSE(tutorial->IsGoodToShowTutorial(never));
    }
    // Step 4 done but the new-hero popup never closed: no step 5.
    TutorialManager::SaveUnlockTutorial(TutorialStep::COMPLETE_QUEST_1);
    TutorialManager::SaveUnlockTutorial(TutorialStep::UNLOCK_1_HERO);
    EXPECT_FALSE(tutorial->IsGoodToShowTutorial(TutorialStep::OPEN_LINE_UP));
    // Only a flag of exactly 1 counts.
    host::PlayerPrefs::SetInt(TutorialManager::FlagKey(TutorialStep::TURN_OFF_UNLOCK_HERO), 2);
    // The flag reads 2, which counts as not completed, so OPEN_LINE_UP stays closed just as it was
    // with no flag at all.
    EXPECT_FALSE(tutorial->IsGoodToShowTutorial(TutorialStep::OPEN_LINE_UP));

    Point second(TutorialStep::START_FIGHT);
    Point none(TutorialStep::NONE);
    tutorial->RegisterUITutorialPoint(second);
    tutorial->RegisterUITutorialPoint(none);
    // The first point registered for a step stays: second does not replace points[0]. A point
    // whose step is NONE is not found afterwards.
    EXPECT_EQ(tutorial->GetUITutorialPoint(TutorialStep::START_FIGHT), points[0].get());
    EXPECT_EQ(tutorial->GetUITutorialPoint(TutorialStep::NONE), nullptr);

    // A restart judges from the flags alone: a new manager offers the first open step.
    host::Destroy(tutorial->gameObject());
    engine.RunFrame();
    // No point is registered with this manager, yet it answers below, so IsGoodToShowTutorial does
    // not depend on points. The tutorial pointer must not be used from here on.
    auto& restarted = host::GameObject::Create("TutorialManager").AddComponent<TutorialManager>();
    restarted.SetProfile(&profile);
    profile.pw = 3;
    // START_FIGHT's own flag was not saved in this test. It is refused because of the progress
    // made: pw is 3 and later steps are completed.
    EXPECT_FALSE(restarted.IsGoodToShowTutorial(TutorialStep::START_FIGHT));
    EXPECT_FALSE(restarted.IsGoodToShowTutorial(TutorialStep::OPEN_HERO_INFO));
    // Changing the flag from 2 to 1 is the one difference between this check and the refusal of
    // OPEN_LINE_UP above.
    host::PlayerPrefs::SetInt(TutorialManager::FlagKey(TutorialStep::TURN_OFF_UNLOCK_HERO), 1);
    EXPECT_TRUE(restarted.IsGoodToShowTutorial(TutorialStep::OPEN_LINE_UP));
}

}  // namespace
}  // namespace quintet::test
