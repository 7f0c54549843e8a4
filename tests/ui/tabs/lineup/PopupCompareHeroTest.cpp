/*
 * Checks the popup that compares a line-up hero with a replacement. Each test starts from the open
 * line-up popup, taps a slot to bring up the comparison, picks a candidate and confirms, then
 * reads the profile to see who holds which slot. Slots in the profile count from 1 while the paths
 * count from 0, so path #0 is slot 1.
 */
#include "ui/tabs/lineup/PopupCompareHero.h"

#include <string>

#include "host/engine/Seam.h"
#include "host/ui/Button.h"
#include "host/ui/Graphic.h"
#include "ui/faces/LineUpScreens.h"
#include "ui/tabs/TabsFixture.h"
#include "ui/tabs/lineup/UIHeroCompareInfo.h"
#include "ui/tabs/lineup/UIHeroLineUpSlot.h"
#include "ui/widgets/UIHeroIcon.h"

namespace quintet {
namespace {

// Prefixes ending in '#': Row() and Candidate() append the child's index to them.
constexpr const char* kRow = "PopupCompareToReplace/m_HeroLineUps/#";
constexpr const char* kCandidates = "PopupCompareToReplace/m_UIHeroListToReplace/#";
constexpr const char* kReplace = "PopupCompareToReplace/m_ButtonReplace";

class PopupCompareHeroTest : public test::TabsTest {
protected:
    // Adds ranger 1 and warrior 2 to the new player's warrior 1, who already holds slot 1. Slot 2
    // stays free and two heroes are left to choose from.
    PopupCompareHeroTest() {
        profile->UnlockHero(1, Class::RANGER, false, false);
        profile->UnlockHero(2, Class::WARRIOR, false, false);
        host::Seam<LineUpScreens>::Current()->OpenLineUp();
        Settle();
    }
    // A tap on slot k of the line-up popup opens the comparison for it.
    PopupCompareHero& OpenFor(int k) {
        driver.Click("PopupLineUp/m_HeroIconSlots/#" + std::to_string(k));
        Settle();
        auto* popup = dynamic_cast<PopupCompareHero*>(GUIManager::Instance()->GetRegistered(UIID::POPUP_COMPARE_HERO));
        // The cast gives null both when nothing is registered and when the type differs; throwing
        // stops the test before the popup is used.
        if (popup == nullptr) throw std::runtime_error("no comparison popup");
        return *popup;
    }
    static std::string Row(int k) { return kRow + std::to_string(k); }
    static std::string Candidate(int k) { return kCandidates + std::to_string(k); }
    void Replace() {
        driver.Click(kReplace);
        Settle();
    }
};

TEST_F(PopupCompareHeroTest, AFreeSlotTakesTheChosenCandidateAndNoOtherHeroMoves) {
    PopupCompareHero& popup = OpenFor(1);
    EXPECT_EQ(popup.m_SlotID, 2);
    EXPECT_TRUE(popup.m_UIOldHero->m_PanelFreeSlot->activeSelf());
    EXPECT_FALSE(driver.IsClickable(kReplace));  // nothing chosen yet
    driver.Click(Candidate(1));  // warrior 2
    Replace();
    EXPECT_EQ(profile->GetLineUp(2)->cid, 2);
    EXPECT_EQ(profile->GetLineUp(1)->cid, 1);
    EXPECT_EQ(profile->GetHeroProfile(1, Class::WARRIOR)->slotID, 1);
    // A slotID of 0 means that the hero is in no slot: the candidate that was passed over stays
    // out of the line-up.
    EXPECT_EQ(profile->GetHeroProfile(1, Class::RANGER)->slotID, 0);
    EXPECT_EQ(GUIManager::Instance()->GetCurrentPopup()->ID(), static_cast<int>(UIID::POPUP_LINE_UP));
}

TEST_F(PopupCompareHeroTest, TheRowRetargetsAndAReplacementReturnsTheReplacedHeroToTheList) {
    PopupCompareHero& popup = OpenFor(0);
    EXPECT_EQ(popup.m_UIOldHero->m_CharacterID, 1);
    driver.Click(Candidate(0));  // ranger 1
    driver.Click(Row(1));        // the free slot: its form, the candidate kept
    driver.Advance(0.1);
    EXPECT_EQ(popup.m_SlotID, 2);
    EXPECT_TRUE(popup.m_UIOldHero->m_PanelFreeSlot->activeSelf());
    // Changing the target slot must not drop the chosen candidate, because the replacement below
    // is confirmed without choosing again.
    ASSERT_NE(popup.m_SelectedNewHeroIcon, nullptr);
    driver.Click(Row(0));  // back to the warrior's slot
    driver.Advance(0.1);
    EXPECT_EQ(popup.m_SlotID, 1);
    EXPECT_TRUE(popup.m_UIOldHero->m_PanelHeroInfo->activeSelf());
    Replace();
    EXPECT_EQ(profile->GetLineUp(1)->clt, Class::RANGER);
    EXPECT_EQ(profile->GetHeroProfile(1, Class::WARRIOR)->slotID, 0);
    // The replaced warrior must head the line-up popup's own list, so that list has to be rebuilt
    // after the change and not just the profile.
    const UIHeroIcon* listed = driver.Find("PopupLineUp/m_UIHeroParent/#0").GetComponent<UIHeroIcon>();
    EXPECT_EQ(listed->m_ClassType, Class::WARRIOR);
    EXPECT_EQ(listed->m_CharacterID, 1);
}

TEST_F(PopupCompareHeroTest, TheRowShowsNoRemoveButtonAndADoubleReplaceActsOnce) {
    // With ranger 1 in slot 2 both slots are taken, and warrior 2 moves up to candidate #0.
    profile->SetLineup(2, 1, Class::RANGER);
    PopupCompareHero& popup = OpenFor(0);
    for (int k = 0; k < 2; ++k)
        EXPECT_FALSE(driver.Find(Row(k)).GetComponent<UIHeroLineUpSlot>()->m_ButtonFreeSlot->gameObject().activeSelf());
    driver.Click(Candidate(0));  // warrior 2
    driver.Click(kReplace);
    driver.Frames(1);
    // Together with the direct call below, three requests arrive for one choice. Only one may
    // count: warrior 2 takes slot 1, ranger 1 keeps slot 2 and warrior 1 ends up in none.
    driver.ForceClick(kReplace);
    popup.OnConfirmReplace();
    Settle();
    EXPECT_EQ(profile->GetLineUp(1)->cid, 2);
    EXPECT_EQ(profile->GetLineUp(2)->clt, Class::RANGER);
    EXPECT_EQ(profile->GetHeroProfile(1, Class::WARRIOR)->slotID, 0);
}

TEST_F(PopupCompareHeroTest, TheCardsFiguresFollowTheLevel) {
    PopupCompareHero& popup = OpenFor(0);
    const std::string attack = popup.m_UIOldHero->m_TextHeroAttack->text;
    profile->GetHeroProfile(1, Class::WARRIOR)->lv = 30;
    // The card is filled by this call, so it has to be repeated after lv is written directly to
    // the record.
    popup.SetupOldHero(profile->GetHeroProfile(1, Class::WARRIOR));
    EXPECT_NE(popup.m_UIOldHero->m_TextHeroAttack->text, attack);
    EXPECT_EQ(popup.m_UIOldHero->m_TextHeroLevel->text, "Level : 30");
    // The argument is an interval in seconds and the text its inverse: 1 / 0.8 gives 1.25 per
    // second. Zero has no inverse and is shown as 0.00.
    EXPECT_EQ(UIHeroCompareInfo::SpeedText(0.0f), "0.00/s");
    EXPECT_EQ(UIHeroCompareInfo::SpeedText(0.8f), "1.25/s");
}

}  // namespace
}  // namespace quintet
