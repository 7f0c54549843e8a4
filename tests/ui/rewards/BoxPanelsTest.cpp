/*
 * Drives two screens that open reward boxes, the box tab of the wheel popup and a stand-alone box
 * list. A test writes counts straight into the player profile, shows the panel, taps buttons
 * through the driver and then checks the profile, the visible buttons and whether the box opening
 * popup is up. The profile and the registered popups are shared by all steps of a test, so a popup
 * has to be closed before a later check that none is up. Some steps call panel handlers directly,
 * to reach them in states where the buttons would not.
 */
#include <string>

#include <gtest/gtest.h>

#include "host/ui/Button.h"
#include "host/ui/Graphic.h"
#include "host/ui/UiPath.h"
#include "ui/rewards/RewardScreensFixture.h"
#include "ui/rewards/PopupOpenBox.h"
#include "ui/rewards/UIPanelBox.h"
#include "ui/rewards/UIPanelBox2.h"
#include "ui/wheel/PopupSpinBox.h"

namespace quintet {
namespace {

class BoxPanelsTest : public test::RewardScreensTest {
protected:
    // The wheel popup on its box tab.
    void ShowBoxTab() {
        PopupSpinBox& popup = Open<PopupSpinBox>(UIID::POPUP_SPIN_BOX);
        popup.Setup(PopupSpinBox::kBoxPage);
        GUIManager::Instance()->ShowUIPopup(&popup, false);
        driver->Advance(0.3);
    }
    // Puts a copy of the panel template straight under the main canvas and names it "PanelBox",
    // since the paths in the tests are built on that name. Setup reads the profile, so values the
    // list should show must be written before this call or followed by another Setup.
    UIPanelBox& ShowBoxList() {
        host::Instantiate(*host::Templates::Find("UI/PanelBox"), &GUIManager::Instance()->GetMainCanvas()->transform())
            .SetName("PanelBox");
        auto* panel = driver->Find("MainCanvas/PanelBox").GetComponent<UIPanelBox>();
        panel->Setup();
        driver->Frames(2);
        return *panel;
    }
    // A null result counts as not shown, so a false answer does not tell a hidden element from a
    // path that does not exist. Keep the paths in step with the templates.
    static bool Shown(const std::string& path) { return host::UiPath::Find(path) != nullptr; }
    bool BoxPopupUp() const {
        // The lookup result may be null before the popup has been opened, and that counts as not
        // up.
        const UICanvas* popup = GUIManager::Instance()->GetRegistered(UIID::POPUP_OPEN_BOX);
        return popup != nullptr && popup->gameObject().activeSelf();
    }
    // Needs the popup to have been opened earlier in the test, because the lookup result is used
    // without a null check.
    void CloseBoxPopup() {
        GUIManager::Instance()->GetRegistered(UIID::POPUP_OPEN_BOX)->OnClose();
        driver->Advance(0.3);
    }
};

TEST_F(BoxPanelsTest, TheBoxTabOffersWhatTheOwnedBoxesAndGemsPayFor) {
    // One row per state: what the player holds, then which buttons show and which can be tapped.
    // The edges are 49 against 50 gems for a single box, and 8 against 9 owned boxes for the ten
    // pack. With 9 owned both gem buttons are gone, even with 450 gems in hand.
    struct Case {
        int owned, gems;
        bool open, open10, gem, gemPayable, gem10, gem10Payable;
    };
    const Case cases[] = {
        {0, 0, false, false, true, false, true, false},   {0, 49, false, false, true, false, true, false},
        {0, 50, false, false, true, true, true, false},   {0, 450, false, false, true, true, true, true},
        {1, 0, true, false, false, false, true, false},   {8, 450, true, false, false, false, true, true},
        {9, 0, true, true, false, false, false, false},   {9, 450, true, true, false, false, false, false},
    };
    for (const Case& c : cases) {
        Profile().nb = c.owned;
        Profile().cc = c.gems;
        ShowBoxTab();
        const std::string at = "owned " + std::to_string(c.owned) + ", gems " + std::to_string(c.gems);
        EXPECT_EQ(driver->IsClickable("PopupSpinBox/m_ButtonOpen"), c.open) << at;
        EXPECT_EQ(driver->IsClickable("PopupSpinBox/m_ButtonOpen10"), c.open10) << at;
        EXPECT_EQ(Shown("PopupSpinBox/m_ButtonOpenGem"), c.gem) << at;
        EXPECT_EQ(Shown("PopupSpinBox/m_ButtonOpen10Gem"), c.gem10) << at;
        // Whether a price can be paid is checked only where its button shows. In the row with 1
        // owned and 0 gems the single gem button is hidden, so its payable column is not read.
        if (c.gem) {
            EXPECT_EQ(driver->IsClickable("PopupSpinBox/m_ButtonOpenGem"), c.gemPayable) << at;
        }
        if (c.gem10) {
            EXPECT_EQ(driver->IsClickable("PopupSpinBox/m_ButtonOpen10Gem"), c.gem10Payable) << at;
        }
        // An unpayable price is shown red.
        const host::Text* price = Open<PopupSpinBox>(UIID::POPUP_SPIN_BOX).m_UIPanelBox->m_TextPrice1;
        // The colour follows the gems alone, whether or not the button shows: 1 owned box and 0
        // gems hides the button, yet its price must still not be white.
        EXPECT_EQ(price->color == host::Color::White(), c.gems >= 50) << at;
        // The same popup serves every row, so it is hidden at once to let the next ShowBoxTab
        // start from a closed one.
        GUIManager::Instance()->HideUIPopupImmediate(GUIManager::Instance()->GetRegistered(UIID::POPUP_SPIN_BOX));
    }
}

TEST_F(BoxPanelsTest, TenForNineAndGemOpeningsPayFirstAndTakeTheFreeBox) {
    Profile().nb = 9;
    // With no free box waiting, the ten pack has to be paid in full from the nine.
    Profile().GetFreeBoxRefill().cv = 0;
    ShowBoxTab();
    driver->Click("PopupSpinBox/m_ButtonOpen10");
    driver->Advance(0.2);
    EXPECT_EQ(Profile().nb, 0);
    EXPECT_TRUE(BoxPopupUp());
    CloseBoxPopup();

    Profile().nb = 8;
    Profile().cc = 450;
    Profile().GetFreeBoxRefill().cv = 1;
    ShowBoxTab();
    EXPECT_FALSE(Shown("PopupSpinBox/m_ButtonOpen10"));
    driver->Click("PopupSpinBox/m_ButtonOpen10Gem");
    driver->Advance(0.2);
    // Gems can be among the rewards and are credited at once. The 450 paid leaves 0, so the
    // balance must equal exactly the gems on the cards.
    int gemsWon = 0;
    for (const ItemPackage& card : Open<PopupOpenBox>(UIID::POPUP_OPEN_BOX).Rewards()) {
        if (card.item == Item::GEM) gemsWon += card.GetAmount().ToInt();
    }
    EXPECT_EQ(Profile().cc, gemsWon);
    // Still 8: an opening paid with gems leaves the owned boxes alone.
    EXPECT_EQ(Profile().nb, 8);
    EXPECT_EQ(Profile().GetFreeBoxAmount(), 0);  // kept: a normal opening here also uses the free box
    EXPECT_EQ(Open<PopupOpenBox>(UIID::POPUP_OPEN_BOX).Rewards().empty(), false);
}

TEST_F(BoxPanelsTest, DoubleAndStaleTapsChargeAndOpenOnce) {
    // Enough for several openings, so a second charge would be visible: one opening leaves 4, two
    // would leave 3.
    Profile().nb = 5;
    Profile().cc = 100;
    ShowBoxTab();
    driver->Click("PopupSpinBox/m_ButtonOpen");
    driver->Frames(1);
    // The forced click stands for a second tap that lands one frame after the first, whatever
    // state the button is in by then.
    driver->ForceClick("PopupSpinBox/m_ButtonOpen");
    driver->Advance(0.3);
    EXPECT_EQ(Profile().nb, 4);
    CloseBoxPopup();

    driver->Click("PopupSpinBox/m_IconEpic");
    driver->Advance(0.1);
    EXPECT_EQ(Open<PopupSpinBox>(UIID::POPUP_SPIN_BOX).m_UIPanelBox->SelectedType(), BoxType::EPIC);
    // Pays for two epic boxes at 300 each. One charge leaves 300 plus the gems won, and a second
    // one would take another 300.
    Profile().cc = 600;
    // The gems were written behind the panel's back, so the buttons are refreshed by hand before
    // the tap.
    Open<PopupSpinBox>(UIID::POPUP_SPIN_BOX).m_UIPanelBox->UpdateOpenStatus();
    driver->Click("PopupSpinBox/m_ButtonOpenGem");
    driver->Frames(1);
    driver->ForceClick("PopupSpinBox/m_ButtonOpenGem");
    driver->Advance(0.3);
    int gemsWon = 0;
    for (const ItemPackage& card : Open<PopupOpenBox>(UIID::POPUP_OPEN_BOX).Rewards()) {
        if (card.item == Item::GEM) gemsWon += card.GetAmount().ToInt();
    }
    EXPECT_EQ(Profile().cc, 300 + gemsWon);
    CloseBoxPopup();
    // A click the button's state no longer allows: no epic box owned, no gems.
    Profile().cc = 0;
    driver->ForceClick("PopupSpinBox/m_ButtonOpenGem");
    driver->Advance(0.3);
    // The handlers are called without their buttons, so each must check the cost itself. Nothing
    // may open and neither count may drop below zero.
    UIPanelBox2& tab = *Open<PopupSpinBox>(UIID::POPUP_SPIN_BOX).m_UIPanelBox;
    tab.OnOpenBox();
    tab.OnOpenBox10();
    tab.OnOpenBox_Gem();
    EXPECT_FALSE(BoxPopupUp());
    EXPECT_EQ(Profile().eb, 0);
    EXPECT_EQ(Profile().cc, 0);
}

TEST_F(BoxPanelsTest, TheBoxListLocksBelowFiveAndOpensTheFreeBox) {
    Profile().pw = 4;
    UIPanelBox& panel = ShowBoxList();
    EXPECT_TRUE(Shown("MainCanvas/PanelBox/Lock"));
    EXPECT_EQ(driver->Find("MainCanvas/PanelBox/Lock/Text").GetComponent<host::Text>()->text, "UNLOCKS AT LEVEL 5");
    Profile().pw = 5;
    Profile().nb = 2;
    Profile().GetFreeBoxRefill().cv = 1;
    // Setup runs again on the same panel, which shows that the lock is taken away as well as put
    // up.
    panel.Setup();
    driver->Frames(1);
    EXPECT_FALSE(Shown("MainCanvas/PanelBox/Lock"));
    EXPECT_TRUE(Shown("MainCanvas/PanelBox/Rows/Normal/ButtonFree"));
    EXPECT_FALSE(Shown("MainCanvas/PanelBox/Rows/Normal/ButtonOpen"));
    driver->Click("MainCanvas/PanelBox/Rows/Normal/ButtonFree");
    driver->Advance(0.2);
    EXPECT_EQ(Profile().GetFreeBoxAmount(), 0);
    // The free box is used before the owned ones: the free amount drops from 1 to 0 while these 2
    // stay.
    EXPECT_EQ(Profile().nb, 2);
    EXPECT_TRUE(BoxPopupUp());
}

TEST_F(BoxPanelsTest, TheVideoBoxIsUsedOnlyByAVideoThatPaidOut) {
    Profile().pw = 10;
    UIPanelBox& panel = ShowBoxList();
    // The paying video must be loaded before NextVideo changes the settings, because the change
    // applies to videos loaded afterwards.
    ASSERT_TRUE(VideoReady());
    panel.UpdateFreeBox();
    ASSERT_TRUE(driver->IsClickable("MainCanvas/PanelBox/ButtonVideo"));
    NextVideo(false, false);  // the video after this one is watched only part way
    driver->Click("MainCanvas/PanelBox/ButtonVideo");
    Seconds(2);
    EXPECT_FALSE(Profile().IsGoodToOpenAdsNormalBox());
    EXPECT_TRUE(BoxPopupUp());
    CloseBoxPopup();

    // Makes the video box available again, so that the check after the unpaid video can tell kept
    // from used.
    Profile().GetAdsNormalBoxRefill().cv = 1;
    ASSERT_TRUE(VideoReady());
    panel.OnOpenNormalBoxByWatch();
    Seconds(2);
    EXPECT_TRUE(Profile().IsGoodToOpenAdsNormalBox());
    EXPECT_FALSE(BoxPopupUp());
    // A success with nothing pending grants nothing.
    panel.OnOpenAdsBox();
    EXPECT_FALSE(BoxPopupUp());
}

}  // namespace
}  // namespace quintet
