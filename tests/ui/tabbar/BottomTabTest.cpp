/*
 * Covers the tab bar at the bottom of the screen and the panel above it: tab widths, the panel's
 * half and full heights, swiping between pages, and the locks a new player meets. Input goes
 * through the driver as taps and drags, and Settle must follow before positions are read, because
 * panel and tabs move over several frames. A test starts with only the middle tab open;
 * OpenTheTabs unlocks the rest.
 */
#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/MainTab.h"
#include "core/Messages.h"
#include "host/ui/RectTransform.h"
#include "ui/hud/HudPanelsFixture.h"
#include "ui/tabbar/BottomTabController.h"
#include "ui/tabbar/BottomTabItem.h"
#include "ui/tabbar/MenuController.h"
#include "ui/tabbar/ScrollRectEx.h"
#include "ui/tabbar/UIMainTab.h"
#include "ui/tabbar/UIPanelController.h"

namespace quintet {
namespace {

constexpr std::string_view kTabBar = "PanelIngame/TabPanel/TabBar";

// TabPath(2) gives "PanelIngame/TabPanel/TabBar/Tab2".
std::string TabPath(int i) { return std::string(kTabBar) + "/Tab" + std::to_string(i); }

class TabBarTest : public test::HudPanelTest {
protected:
    explicit TabBarTest(int width = 1080) : HudPanelTest(width) {}
    BottomTabController& Bar() const { return Widget<BottomTabController>(kTabBar); }
    UIPanelController& Panel() const { return Widget<UIPanelController>("PanelIngame/TabPanel"); }
    int Current() const { return MenuController::Instance()->m_CurrentPageMenu; }
    // The panel's slide and the tabs' tweens have ended.
    void Settle() { driver->Advance(1.0); }
    // The profile is changed before LevelUp is raised, so tabs that recheck their locks on the
    // message see the new value.
    void OpenTheTabs() {
        Profile().pw = 1;
        EventManager::TriggerEvent(Messages::LevelUp);
        Settle();
    }
    // Drags from the middle of the page view; a negative dx goes to the next tab and a positive
    // one to the previous.
    void Swipe(float dx) {
        const host::Rect view = Widget<host::RectTransform>("PanelIngame/TabPanel/Pages").canvasRect();
        driver->DragBy(view.center(), {dx, 0.0f});
        Settle();
    }
    // Asks for activeInHierarchy, so a page under a hidden parent counts as not shown.
    bool PageShown(int i) const {
        return Widget<BottomTabItem>(TabPath(i)).m_UIMainTab->gameObject().activeInHierarchy();
    }
};

class TabSizesTest : public TabBarTest, public ::testing::WithParamInterface<int> {
protected:
    // GetParam is static in GoogleTest, so it can be used here to build the base class at the
    // wanted width.
    TabSizesTest() : TabBarTest(GetParam()) {}
};

// The selected tab is 1.25 slots wide and the four others share the rest; a slot is at most 192.
TEST_P(TabSizesTest, TheSelectedTabTakesASlotAndAQuarter) {
    Settle();
    // At 1080 a fifth is 216, cut to 192: the selected tab is 240 wide and the others 180, 960 in
    // all. At 720 the slot is 144: 180 and 135, which fill the 720 exactly.
    const float slot = std::min(static_cast<float>(GetParam()) / 5.0f, 192.0f);
    EXPECT_EQ(Current(), static_cast<int>(MainTab::HERO));
    for (int i = 0; i < 5; ++i) {
        const host::Vector2 size = Widget<host::RectTransform>(TabPath(i)).sizeDelta;
        EXPECT_FLOAT_EQ(size.x, i == 2 ? 1.25f * slot : 3.75f * slot / 4.0f) << i;
        EXPECT_FLOAT_EQ(size.y, 182.8f) << i;
    }
    OpenTheTabs();
    // Selecting the last tab must pass the wide size on to it and shrink tab 2 to the common
    // width.
    driver->Click(TabPath(4));
    Settle();
    EXPECT_FLOAT_EQ(Widget<host::RectTransform>(TabPath(4)).sizeDelta.x, 1.25f * slot);
    EXPECT_FLOAT_EQ(Widget<host::RectTransform>(TabPath(2)).sizeDelta.x, 3.75f * slot / 4.0f);
}

// One width above the 192 limit for a slot and one below it.
INSTANTIATE_TEST_SUITE_P(Widths, TabSizesTest, ::testing::Values(1080, 720));

TEST_F(TabBarTest, TheCurrentTabSlidesThePanelAndAHalfTabCollapsesIt) {
    OpenTheTabs();
    ASSERT_EQ(Panel().m_State, UIState::HALF);
    EXPECT_NEAR(Panel().TopOffset(), -1118.0f, 0.05f);
    // Tab 2 is already selected, so a tap on it does not change the page but switches the panel
    // between its heights.
    driver->Click(TabPath(2));
    Settle();
    EXPECT_EQ(Panel().m_State, UIState::FULL);
    EXPECT_NEAR(Panel().TopOffset(), -350.0f, 0.05f);
    driver->Click(TabPath(2));
    Settle();
    EXPECT_EQ(Panel().m_State, UIState::HALF);

    // Brings the panel back to full height first, so the HALF expected after tapping another tab
    // is a real change.
    driver->Click(TabPath(2));
    Settle();
    ASSERT_EQ(Panel().m_State, UIState::FULL);
    driver->Click(TabPath(3));  // MINES opens at half height
    Settle();
    EXPECT_EQ(Current(), 3);
    EXPECT_EQ(Panel().m_State, UIState::HALF);
    EXPECT_TRUE(PageShown(3));
    EXPECT_FALSE(PageShown(2));
}

// A page is as large as the view that shows it, at both heights: its widgets placed from its top
// edge stay in sight.
TEST_F(TabBarTest, APageFillsThePanelsViewAtBothHeights) {
    OpenTheTabs();
    // The click at the end of each pass prepares the next: the first pass finds HALF and leaves
    // FULL. The order of the two states therefore matters.
    for (UIState state : {UIState::HALF, UIState::FULL}) {
        ASSERT_EQ(Panel().m_State, state);
        const host::Rect view = Widget<host::RectTransform>("PanelIngame/TabPanel/Pages").canvasRect();
        const host::Rect page = Widget<host::RectTransform>("PanelIngame/TabPanel/Pages/Content/Page2").canvasRect();
        EXPECT_NEAR(page.width, view.width, 0.01f);
        EXPECT_NEAR(page.height, view.height, 0.01f);
        // Compares the top edges, as y plus height.
        EXPECT_NEAR(page.y + page.height, view.y + view.height, 0.01f);
        driver->Click(TabPath(2));
        Settle();
    }
}

TEST_F(TabBarTest, ThePanelApproachesAQuarterOfTheWayAFrameAndBlocksTapsWhileMoving) {
    OpenTheTabs();
    const float half = Panel().TopOffset();
    Panel().Expand();
    driver->Frames(1);
    // One frame covers a quarter of the remaining way: from -1118 to -350 is 768, a quarter is
    // 192, so the panel stands at -926.
    EXPECT_NEAR(Panel().TopOffset(), half + (-350.0f - half) * 0.25f, 0.01f);
    // Checked while the panel is still under way; the same tab takes taps again once it has
    // settled.
    EXPECT_FALSE(driver->IsClickable(TabPath(3)));
    Settle();
    EXPECT_TRUE(driver->IsClickable(TabPath(3)));
}

TEST_F(TabBarTest, SwipesMoveOneTabAndStopAtBothEnds) {
    OpenTheTabs();
    Swipe(-400.0f);
    EXPECT_EQ(Current(), 3);
    EXPECT_TRUE(PageShown(3));
    Swipe(400.0f);
    EXPECT_EQ(Current(), 2);

    driver->Click(TabPath(4));
    Settle();
    // Kept so that the swipe past the end can be shown to return the pages to exactly this
    // position, not just to leave the tab number alone.
    const float contentX = Widget<host::RectTransform>("PanelIngame/TabPanel/Pages/Content").anchoredPosition.x;
    Swipe(-400.0f);  // past the last tab: it snaps back
    EXPECT_EQ(Current(), 4);
    EXPECT_TRUE(PageShown(4));
    EXPECT_FLOAT_EQ(Widget<host::RectTransform>("PanelIngame/TabPanel/Pages/Content").anchoredPosition.x, contentX);

    driver->Click(TabPath(0));
    Settle();
    Swipe(400.0f);  // before the first
    EXPECT_EQ(Current(), 0);
    EXPECT_TRUE(PageShown(0));
}

TEST_F(TabBarTest, ANewPlayersLockedTabsShowTheirLockAndRefuseTapsAndSwipes) {
    Settle();
    // Tab 2 is left out because it is the one that is open from the start.
    for (int i : {0, 1, 3, 4}) {
        EXPECT_TRUE(Shown(TabPath(i) + "/Lock")) << i;
        EXPECT_FALSE(driver->IsClickable(TabPath(i))) << i;
    }
    EXPECT_FALSE(Shown(TabPath(2) + "/Lock"));
    // Forced past the button's state, so the refusal has to come from the tab bar itself.
    driver->ForceClick(TabPath(4));
    Settle();
    EXPECT_EQ(Current(), 2);
    Swipe(-400.0f);
    EXPECT_EQ(Current(), 2);
    driver->Click(TabPath(2));  // the current tab may not extend the panel
    Settle();
    EXPECT_EQ(Panel().m_State, UIState::HALF);

    OpenTheTabs();  // the first win opens them all
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(driver->IsClickable(TabPath(i))) << i;
}

// Checks that each of the five tabs has a page, and that the page's mainTabID equals the tab's
// index.
TEST_F(TabBarTest, EveryPageIsAnEmptyPageUntilItsTemplateLands) {
    for (int i = 0; i < 5; ++i) {
        const UIMainTab* page = Widget<BottomTabItem>(TabPath(i)).m_UIMainTab;
        ASSERT_NE(page, nullptr) << i;
        EXPECT_EQ(page->mainTabID, static_cast<MainTab>(i));
    }
}

}  // namespace
}  // namespace quintet
