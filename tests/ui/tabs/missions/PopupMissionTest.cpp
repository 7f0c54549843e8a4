/*
 * Opens the mission popup in a small scene built by hand and follows its two tabs and its
 * daily-quest dot. The achievement panel is replaced by a stub that counts Setup calls, so a case
 * can tell how often the popup rebuilt it. The constructor registers types, the stub and the
 * template before any popup exists. Each case then calls Open first, because popup stays null
 * until it has run.
 */
#include <gtest/gtest.h>

#include <memory>

#include "host/anim/NamedMethods.h"
#include "host/resources/ComponentTypes.h"
#include "host/resources/TemplateLoader.h"
#include "host/resources/Templates.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/EventSystem.h"
#include "host/ui/GraphicRaycaster.h"
#include "host/ui/RectTransform.h"
#include "host/ui/UiDriver.h"
#include "profile/missions/daily/DailyQuestManager.h"
#include "profile/missions/daily/DailyQuest.h"
#include "profile/record/PlayerProfileFixture.h"
#include "ui/ScreenTypes.h"
#include "ui/faces/MissionPopupScreens.h"
#include "ui/framework/GUIManager.h"
#include "ui/tabs/TabScreenTypes.h"
#include "ui/tabs/missions/MissionPopupOpener.h"
#include "ui/tabs/missions/PopupMission.h"

namespace quintet {
namespace {

// Stands for the achievement panel that fills the slot: it counts its rebuilds.
struct AchievementPanel : host::Component {
    void Setup() { ++setups; }
    int setups = 0;
};

class PopupMissionTest : public test::PlayerProfileTest {
protected:
    PopupMissionTest() {
        StartGame();
        DeclareScreenTypes(host::ComponentTypes::Of());
        DeclareTabScreenTypes(host::ComponentTypes::Of());
        // A call made by the name "Setup" on the stub ends in its counter.
        host::NamedMethods::Current().Register("Setup", &AchievementPanel::Setup);
        // The popup's achievement slot is filled from this template name, so registering a builder
        // under it puts the stub in the popup. AchievementSetups relies on that when it looks for
        // the component on the slot's object.
        host::Templates::Register(std::string(PopupMission::kAchievementPanel),
                                  [](host::GameObject& root) { root.AddComponent<AchievementPanel>(); });
        host::TemplateLoader::LoadResource("templates/ui/MissionPopup");
        manager = &host::GameObject::Create("GUIManager").AddComponent<GUIManager>();
        host::GameObject& canvas = host::GameObject::Create("MainCanvas");
        canvas.AddComponent<host::RectTransform>();
        canvas.AddComponent<host::Canvas>();
        canvas.AddComponent<host::GraphicRaycaster>();
        canvas.AddComponent<MissionPopupOpener>();
        host::GameObject::Create("EventSystem").AddComponent<host::EventSystem>();
        driver = std::make_unique<host::UiDriver>(*m_Engine);
    }
    // The ASSERT macros return from the function they stand in, so this helper has to stay void.
    // The cast gives null when the current popup is of another type, and the second ASSERT reports
    // that.
    void Open() {
        ASSERT_TRUE(host::Seam<MissionPopupScreens>::Call([](MissionPopupScreens& face) { face.OpenMission(); }));
        driver->Advance(0.3);
        popup = dynamic_cast<PopupMission*>(manager->GetCurrentPopup());
        ASSERT_NE(popup, nullptr);
    }
    bool Shown(std::string_view path) const { return driver->Find(path).activeInHierarchy(); }
    int AchievementSetups() const { return popup->m_UIPanelAchievement->GetComponent<AchievementPanel>()->setups; }

    // Both pointers only observe objects of the scene; the driver is the one thing the fixture
    // owns.
    GUIManager* manager = nullptr;
    PopupMission* popup = nullptr;
    std::unique_ptr<host::UiDriver> driver;
};

TEST_F(PopupMissionTest, ItOpensOnTheDailyQuestsAndEachTabShowsItsPanel) {
    Open();
    EXPECT_EQ(popup->m_CurrentState, PopupMission::kDailyQuests);
    EXPECT_TRUE(popup->m_UIPanelDailyQuest->activeInHierarchy());
    EXPECT_FALSE(popup->m_UIPanelAchievement->activeInHierarchy());
    EXPECT_FALSE(driver->IsClickable("PopupMission/Panel/ButtonDailyQuest"));

    // Two rounds tell a rebuild at each visit from a single one: the counter must read 1, then 2.
    // A Setup made while the popup opened on the daily quests would already give 2 in the first
    // round.
    for (int round = 1; round <= 2; ++round) {
        driver->Click("PopupMission/Panel/ButtonAchievement");
        driver->Advance(0.1);
        EXPECT_EQ(popup->m_CurrentState, PopupMission::kAchievements);
        EXPECT_TRUE(popup->m_UIPanelAchievement->activeInHierarchy());
        EXPECT_FALSE(popup->m_UIPanelDailyQuest->activeInHierarchy());
        EXPECT_EQ(AchievementSetups(), round);  // rebuilt at each visit
        EXPECT_FALSE(driver->IsClickable("PopupMission/Panel/ButtonAchievement"));
        driver->Click("PopupMission/Panel/ButtonDailyQuest");
        driver->Advance(0.1);
        EXPECT_EQ(popup->m_CurrentState, PopupMission::kDailyQuests);
    }

    // The popup is closed while it shows the achievements, so the next opening proves that the tab
    // is reset and not remembered.
    driver->Click("PopupMission/Panel/ButtonAchievement");
    driver->Advance(0.1);
    popup->OnClose();
    driver->Advance(0.3);
    Open();  // opens on the daily quests again
    EXPECT_EQ(popup->m_CurrentState, PopupMission::kDailyQuests);
}

TEST_F(PopupMissionTest, TheDailyDotFollowsTheProfileEveryFrame) {
    Open();
    const auto& quests = Profile().GetDailyQuestManager().GetCurrentDailyQuests();
    ASSERT_FALSE(quests.empty());
    EXPECT_FALSE(popup->m_NotifyDailyQuest->activeSelf());
    // The quest is changed directly in the profile and the popup is told nothing, so one frame
    // must be enough for the dot to notice. Collected equal to the target makes the quest
    // claimable.
    quests[0]->SetCollected(quests[0]->GetTargetAmount());
    driver->Frames(1);
    EXPECT_TRUE(popup->m_NotifyDailyQuest->activeSelf());
    // Back at 0 the quest is open again, which shows that the dot also goes out and does not
    // latch.
    quests[0]->SetCollected(BigNumber(0));
    driver->Frames(1);
    EXPECT_FALSE(popup->m_NotifyDailyQuest->activeSelf());
}

}  // namespace
}  // namespace quintet
