/*
 * Tests how GUIManager creates screens from templates, keeps the stack of open popups and finds
 * the HUD, and how missions and the tutorial reach screens through it. The fixture builds a small
 * scene first, then puts the manager and GUIMissionScreens on one object. Missions call the
 * MissionScreens seam, GUIMissionScreens answers, and the result is read from the stack or the
 * HUD. Other cases run without a scene, or with two managers alive, to show what happens when
 * screens are absent and who owns the seam.
 */
#include "ui/framework/GUIManager.h"

#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/Messages.h"
#include "host/engine/Engine.h"
#include "host/log/LogCapture.h"
#include "host/resources/Templates.h"
#include "host/object/Transform.h"
#include "profile/missions/achievements/AchievementManager.h"
#include "profile/missions/MissionFakes.h"
#include "profile/missions/quests/QuestManager.h"
#include "profile/tutorial/TutorialManager.h"
#include "ui/GUIMissionScreens.h"
#include "ui/faces/InventoryScreens.h"
#include "ui/hud/PanelIngame.h"
#include "ui/wheel/PopupSpinBox.h"
#include "ui/tutorial/PopupTutorial.h"
#include "ui/tutorial/UITutorialPoint.h"

namespace quintet {
namespace {

// A popup of any id, as a template would carry it.
// Without fades, so a hide is seen at once.
struct PlainPopup final : UICanvas {
    explicit PlainPopup(UIID id) : UICanvas(id) { IsUsingFading = false; }
};

class GUIManagerTest : public ::testing::Test {
protected:
    // Builds the scene and templates before the manager. Passing false leaves out the canvas, the
    // HUD and the templates, so every lookup of a screen comes back empty.
    explicit GUIManagerTest(bool withScene = true) {
        host::GameObject::Create("EventManager").AddComponent<EventManager>();
        auto& listener = host::GameObject::Create("Listener").AddComponent<Listener>();
        for (std::string_view name : {Messages::PopupOpen, Messages::PopupClose}) {
            // The name is captured by value because the loop variable changes. The map keys are
            // views and do not own their text, so the names must outlive the map.
            EventManager::StartListening(name, listener, [this, name] { ++messages[name]; });
        }
        if (withScene) {
            auto& canvas = host::GameObject::Create("MainCanvas");
            host::GameObject::Create("PanelIngame", &canvas.transform()).AddComponent<PanelIngame>();
            host::Templates::Register("UI/PopupSpinBox", [](host::GameObject& root) { root.AddComponent<PopupSpinBox>(); });
            host::Templates::Register("UI/PopupTutorial", [](host::GameObject& root) { root.AddComponent<PopupTutorial>(); });
            for (UIID id : {UIID::POPUP_INVENTORY, UIID::POPUP_MISSION, UIID::POPUP_LINE_UP}) {
                // The path is built from TemplateName, so each template is registered under the
                // name that belongs to its id.
                host::Templates::Register("UI/" + std::string(GUIManager::TemplateName(static_cast<int>(id))),
                                          [id](host::GameObject& root) { root.AddComponent<PlainPopup>(id); });
            }
        }
        auto& object = host::GameObject::Create("GUIManager");
        manager = &object.AddComponent<GUIManager>();
        links = &object.AddComponent<GUIMissionScreens>();
    }
    // Has no behaviour; it gives the message subscriptions a component to belong to.
    struct Listener : host::Component {};

    // Creates the popup on first use and returns the same one afterwards. It is for ids whose
    // template the fixture registered.
    UICanvas& Popup(UIID id) {
        UICanvas* popup = manager->GetUICanvasByID(id);
        EXPECT_NE(popup, nullptr);
        return *popup;
    }

    host::Engine engine;
    std::map<std::string_view, int> messages;
    GUIManager* manager = nullptr;
    GUIMissionScreens* links = nullptr;
};

TEST_F(GUIManagerTest, ScreensAreMadeOnceUnderTheMainCanvas) {
    UICanvas* spin = manager->GetUICanvasByID(UIID::POPUP_SPIN_BOX);
    ASSERT_NE(dynamic_cast<PopupSpinBox*>(spin), nullptr);
    // The plain number and the enum value lead to the same object, so nothing is created twice.
    EXPECT_EQ(manager->GetUICanvasByID(8), spin);
    EXPECT_EQ(spin->transform().parent(), &manager->GetMainCanvas()->transform());
    EXPECT_FALSE(spin->gameObject().activeSelf());  // inactive until shown
    // Numbers with no screen behind them give null, and so does a negative one.
    EXPECT_EQ(manager->GetUICanvasByID(45), nullptr);
    EXPECT_EQ(manager->GetUICanvasByID(-1), nullptr);
    EXPECT_EQ(manager->GetUICanvasByID(16), nullptr);
    EXPECT_EQ(manager->GetUICanvasByID(34), nullptr);
    EXPECT_EQ(manager->GetUICanvasByID(UIID::POPUP_REWARDS), nullptr);  // no template
    EXPECT_EQ(GUIManager::TemplateName(3), "PopupCompareToReplace");
    EXPECT_EQ(GUIManager::TemplateName(36), "PopupHeroUnlock");

    PanelIngame* hud = manager->GetPanelIngame();
    ASSERT_NE(hud, nullptr);
    // The HUD comes from the scene and is already active, unlike popups, which start hidden.
    EXPECT_EQ(manager->GetPanelIngame(), hud);
    EXPECT_TRUE(hud->gameObject().activeSelf());

    host::Destroy(spin->gameObject());
    // The destroyed popup goes away with this frame. The manager must then forget it and build a
    // new one on the next request, instead of returning the old pointer.
    engine.RunFrame();
    UICanvas* again = manager->GetUICanvasByID(UIID::POPUP_SPIN_BOX);
    EXPECT_NE(again, nullptr);
    EXPECT_EQ(manager->GetRegistered(UIID::POPUP_SPIN_BOX), again);
}

TEST_F(GUIManagerTest, PopupStackFollowsItsRules) {
    UICanvas& a = Popup(UIID::POPUP_MISSION);
    UICanvas& b = Popup(UIID::POPUP_INVENTORY);
    manager->ShowUIPopup(&a, false);
    manager->ShowUIPopup(&b, true);  // hides a, which stays below
    EXPECT_FALSE(a.gameObject().activeSelf());
    EXPECT_TRUE(b.gameObject().activeSelf());
    EXPECT_EQ(manager->GetCurrentPopup(), &b);
    EXPECT_TRUE(manager->HasCurrentPopup(UIID::POPUP_MISSION));
    // Two popups were shown and one was hidden. Hiding counts as a close message even though that
    // popup stays on the stack.
    EXPECT_EQ(messages[Messages::PopupOpen], 2);
    EXPECT_EQ(messages[Messages::PopupClose], 1);

    int closed = 0;
    b.CloseCallback = [&closed] { ++closed; };
    manager->CloseCurrentPopup();  // b closes, a comes back
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(b.gameObject().activeSelf());
    EXPECT_TRUE(a.gameObject().activeSelf());
    EXPECT_EQ(manager->GetCurrentPopup(), &a);
    EXPECT_FALSE(manager->HasCurrentPopup(UIID::POPUP_INVENTORY));

    // Re-showing a popup lower on the stack keeps its place.
    UICanvas& c = Popup(UIID::POPUP_LINE_UP);
    manager->ShowUIPopup(&c, false);
    // The popup is already below the current one, so it is neither moved to the top nor added
    // again; the stack stays at two.
    manager->ShowUIPopup(&a, false);
    EXPECT_EQ(manager->GetCurrentPopup(), &c);
    ASSERT_EQ(manager->currentOpenedPopup.size(), 2u);

    // An auto-removed popup hidden by a newer one leaves the stack.
    c.IsAutoRemove = true;
    // Hidden in the same way as the first popup earlier, but with IsAutoRemove set it is dropped,
    // so closing the new popup will not bring it back.
    manager->ShowUIPopup(&b, true);
    EXPECT_FALSE(manager->HasCurrentPopup(UIID::POPUP_LINE_UP));

    const int opens = messages[Messages::PopupOpen];
    // Showing nothing still sends the open message.
    manager->ShowUIPopup(nullptr, true);
    EXPECT_EQ(messages[Messages::PopupOpen], opens + 1);
    manager->HideUIPopup(nullptr, true, true);

    // The stack holds two popups here, so two closes empty it and the third finds nothing.
    manager->CloseCurrentPopup();
    manager->CloseCurrentPopup();
    EXPECT_EQ(manager->GetCurrentPopup(), nullptr);
    manager->CloseCurrentPopup();  // nothing open: nothing happens
}

TEST_F(GUIManagerTest, MissionGoActionsReachTheirScreens) {
    ASSERT_EQ(host::Seam<MissionScreens>::Current(), links);
    test::FakeProfile profile;
    test::FakeMissionData data;
    // The one fake profile fills both profile parameters.
    AchievementManager achievements(profile, profile, data);
    achievements.Load();
    PanelIngame* hud = manager->GetPanelIngame();
    int bossOpened = 0;
    // The boss action ends in this callback, so the test can count it without any boss screens.
    hud->SetBossFightOpener([&bossOpened] { ++bossOpened; });

    UICanvas& mission = Popup(UIID::POPUP_MISSION);
    auto openMission = [&] { manager->ShowUIPopup(&mission, false); };

    openMission();
    // The action closes the mission popup before selecting the tab, so the HUD is not left
    // covered.
    achievements.GetAchievements()[3]->Go();  // hero tab
    EXPECT_FALSE(manager->HasCurrentPopup(UIID::POPUP_MISSION));
    EXPECT_EQ(hud->SelectedTab(), MainTab::HERO);
    EXPECT_EQ(hud->SelectedTabState(), UIState::FULL);

    openMission();
    achievements.GetAchievements()[6]->Go();  // box page
    auto* spin = dynamic_cast<PopupSpinBox*>(manager->GetCurrentPopup());
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->CurrentPage(), PopupSpinBox::kBoxPage);
    achievements.GetAchievements()[5]->Go();  // wheel page: the spin box closes, then reopens
    EXPECT_EQ(spin->CurrentPage(), PopupSpinBox::kWheelPage);
    EXPECT_EQ(manager->GetCurrentPopup(), spin);
    // A page number it does not know leaves the current page unchanged.
    spin->Setup(7);
    EXPECT_EQ(spin->CurrentPage(), PopupSpinBox::kWheelPage);

    achievements.GetAchievements()[8]->Go();
    EXPECT_EQ(bossOpened, 1);

    // The inventory is the tabs layer's, reached through its face.
    struct Inventory : InventoryScreens {
        void OpenInventory() override {
            GUIManager* screens = GUIManager::Instance();
            // Passing true hides the current popup but would keep it on the stack. The mission
            // popup's absence below therefore shows that the action closed it first.
            screens->ShowUIPopup(screens->GetUICanvasByID(UIID::POPUP_INVENTORY), true);
        }
    } inventory;
    const auto inventoryFace = host::Seam<InventoryScreens>::Register(inventory);
    openMission();
    achievements.GetAchievements()[9]->Go();  // inventory
    EXPECT_TRUE(manager->HasCurrentPopup(UIID::POPUP_INVENTORY));
    EXPECT_FALSE(manager->HasCurrentPopup(UIID::POPUP_MISSION));

    QuestManager quests(profile, profile, data);
    auto mine = quests.MakeQuest(12, 21);
    mine->Go();
    EXPECT_EQ(hud->SelectedTab(), MainTab::MINES);

    hud->ShowBossTitle("Boss escaped");
    EXPECT_TRUE(hud->IsBossTitleVisible());
    EXPECT_EQ(hud->BossTitle(), "Boss escaped");
}

TEST_F(GUIManagerTest, TutorialPopupPointsAtTheStepAndReportsTheTap) {
    test::FakeProfile profile;
    auto& tutorial = host::GameObject::Create("TutorialManager").AddComponent<TutorialManager>();
    // The tutorial reads and records its progress in this fake, so it is set before any step is
    // checked.
    tutorial.SetProfile(&profile);
    // The point must exist before its step is activated, because the popup looks it up by step.
    auto& button = host::GameObject::Create("FightButton").AddComponent<UITutorialPoint>(TutorialStep::START_FIGHT);
    host::LogCapture log;

    ASSERT_TRUE(tutorial.IsGoodToShowTutorial(TutorialStep::START_FIGHT));
    tutorial.ActiveTutorialStep(TutorialStep::START_FIGHT, true);
    auto* popup = dynamic_cast<PopupTutorial*>(manager->GetCurrentPopup());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->CurrentTutorialPoint(), &button);
    EXPECT_TRUE(button.IsActive());
    EXPECT_TRUE(log.Contains("Set Tutorial START_FIGHT"));

    // One tap finishes the whole chain: the step is marked complete, the tutorial returns to NONE,
    // the point is switched off and the popup closes.
    button.OnPointerClick();
    EXPECT_TRUE(tutorial.IsCompletedTutorialStep(TutorialStep::START_FIGHT));
    EXPECT_EQ(tutorial.tutorialState(), TutorialState::NONE);
    EXPECT_FALSE(button.IsActive());
    EXPECT_EQ(manager->GetCurrentPopup(), nullptr);

    // A step whose element was never made: nothing waits, nothing stays on screen.
    profile.pw = 1;
    tutorial.ActiveTutorialStep(TutorialStep::COMPLETE_QUEST_1, false);
    // With no element to point at, the step is dropped at once, so the tutorial does not wait for
    // a tap that cannot come.
    EXPECT_EQ(tutorial.tutorialState(), TutorialState::NONE);
    EXPECT_EQ(manager->GetCurrentPopup(), nullptr);

    // The HUD's fight report closes the popup even for another step.
    auto& quest = host::GameObject::Create("QuestBar").AddComponent<UITutorialPoint>(TutorialStep::COMPLETE_QUEST_1);
    tutorial.ActiveTutorialStep(TutorialStep::COMPLETE_QUEST_1, false);
    popup = dynamic_cast<PopupTutorial*>(manager->GetCurrentPopup());
    ASSERT_NE(popup, nullptr);
    // Reports a different step from the one shown. The popup closes, but the quest step is not
    // recorded as done.
    popup->MarkTutorialDone(TutorialStep::START_FIGHT, true);
    EXPECT_EQ(tutorial.tutorialState(), TutorialState::NONE);  // closed unmarked: offered again
    EXPECT_FALSE(quest.IsActive());
    EXPECT_EQ(manager->GetCurrentPopup(), nullptr);
    host::Destroy(quest.gameObject());
    engine.RunFrame();
    // A destroyed point also leaves the lookup, so a later activation cannot find a dead element.
    EXPECT_EQ(tutorial.GetUITutorialPoint(TutorialStep::COMPLETE_QUEST_1), nullptr);
}

class GUIManagerWithoutSceneTest : public GUIManagerTest {
protected:
    GUIManagerWithoutSceneTest() : GUIManagerTest(false) {}
};

TEST_F(GUIManagerWithoutSceneTest, MissingHudAndPopupsAreNoOps) {
    EXPECT_EQ(manager->GetPanelIngame(), nullptr);
    test::FakeProfile profile;
    test::FakeMissionData data;
    AchievementManager achievements(profile, profile, data);
    achievements.Load();
    // Runs every mission action with neither HUD nor popups present; each must return without
    // opening anything.
    for (const auto& achievement : achievements.GetAchievements()) achievement->Go();
    EXPECT_EQ(manager->GetCurrentPopup(), nullptr);
    EXPECT_FALSE(links->ShowTutorial(TutorialStep::START_FIGHT));
    // There is no result to check: with no HUD to show the title, the call just has to return.
    links->ShowBossTitle("Boss escaped");
}

TEST_F(GUIManagerTest, TheBossTitleShowsOnTheHud) {
    PanelIngame* hud = manager->GetPanelIngame();
    ASSERT_NE(hud, nullptr);
    EXPECT_FALSE(hud->IsBossTitleVisible());
    // Goes through the seam instead of calling the HUD, which covers the whole path a mission
    // uses.
    host::Seam<MissionScreens>::Current()->ShowBossTitle("Boss escaped");
    EXPECT_TRUE(hud->IsBossTitleVisible());
    EXPECT_EQ(hud->BossTitle(), "Boss escaped");
}

// Stands outside the fixture because it needs two managers and control over when each is
// destroyed. The latest one made takes over the instance and the seam.
TEST(GUIManagerLifeTest, ScreensUnregisterWithTheManager) {
    host::Engine engine;
    auto& object = host::GameObject::Create("GUIManager");
    object.AddComponent<GUIManager>();
    auto& first = object.AddComponent<GUIMissionScreens>();
    EXPECT_EQ(host::Seam<MissionScreens>::Current(), &first);
    auto& laterObject = host::GameObject::Create("GUIManager2");
    auto& laterManager = laterObject.AddComponent<GUIManager>();
    auto& later = laterObject.AddComponent<GUIMissionScreens>();
    EXPECT_EQ(GUIManager::Instance(), &laterManager);
    EXPECT_EQ(host::Seam<MissionScreens>::Current(), &later);
    // The older screens are destroyed while the newer ones hold the seam, so they may clear it
    // only if it still points at them.
    host::Destroy(object);
    engine.RunFrame();
    EXPECT_EQ(host::Seam<MissionScreens>::Current(), &later);  // a later manager stays registered
    host::Destroy(laterObject);
    engine.RunFrame();
    // The last holder is gone, so the seam is empty and not left pointing at a destroyed
    // component.
    EXPECT_EQ(host::Seam<MissionScreens>::Current(), nullptr);
}

}  // namespace
}  // namespace quintet
