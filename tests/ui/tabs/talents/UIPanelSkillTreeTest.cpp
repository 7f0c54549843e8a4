/*
 * Drives the talent page through simulated taps, direct handler calls and broadcast messages, then
 * reads the profile and the page's own widgets. The fixture builds the page from its template and
 * lets it settle before a test begins. Fund and Give change the profile without going through the
 * page, so a test selects a node again or triggers a message before it reads the details. Buying
 * and resetting are tried both through the button and by calling the handler, because the handler
 * has to hold the conditions by itself even when the button is hidden or disabled.
 */
#include "ui/tabs/talents/UIPanelSkillTree.h"

#include <string>

#include "core/EventManager.h"
#include "core/Messages.h"
#include "data/GameData.h"
#include "data/TextFormat.h"
#include "host/storage/PlayerPrefs.h"
#include "host/text/UpperCase.h"
#include "host/ui/Button.h"
#include "host/ui/Graphic.h"
#include "profile/talents/ClassSkillTree.h"
#include "ui/tabs/TabsFixture.h"
#include "ui/tabs/talents/UISkill.h"
#include "ui/tabs/talents/UILevelExperience.h"
#include "ui/tabs/talents/UIQuestLevelSkillPoint.h"
#include "ui/tabs/talents/UISkillDetails.h"
#include "ui/tabs/talents/UISkillPoint.h"

namespace quintet {
namespace {

constexpr const char* kUpgrade = "Talent/Details/ButtonUpgrade";

// The TALENT page made from its template on the main canvas, as the tab bar makes it.
class UIPanelSkillTreeTest : public test::TabsTest {
protected:
    // The value 30 is set before the page is made and Setup runs, because with 29 the lock panel
    // covers the tab. The first test goes back to 29 to see the lock.
    UIPanelSkillTreeTest() {
        profile->pw = 30;
        host::GameObject& page = host::Instantiate(Template("UI/Pages/Talent"), &GUIManager::Instance()->GetMainCanvas()->transform());
        panel = page.GetComponent<UIPanelSkillTree>();
        panel->Setup();
        driver.Frames(2);
    }
    UISkillDetails& Details() const { return *panel->m_UISkillDetails; }
    // A node has no skill record until its first point, so the lookup gives null and this counts
    // it as 0.
    int Points(int node, Class c = Class::WARRIOR) const {
        const Skill* skill = profile->GetClassSkill(node, c);
        return skill != nullptr ? skill->p : 0;
    }
    // Empties both balances first, so that afterwards they hold exactly the amounts passed in.
    // Skill points are read back through GetEXP, which is why the EXP is what gets consumed here.
    void Fund(int skillPoints, BigNumber gold) {
        profile->ConsumeExp(profile->GetEXP());
        profile->AddSkillPoint(skillPoints, true);
        profile->ConsumeGold(profile->GetGold());
        profile->AddGold(gold, true);
    }
    // Adds to the points already there and takes no payment: 29 and then 1 more make 30.
    void Give(int node, int points, Class c = Class::WARRIOR) { profile->GetClassSkillTree(c)->AddPointToSkill(node, points); }
    void Buy() {
        driver.Click(kUpgrade);
        driver.Advance(0.1);
    }
    UIPanelSkillTree* panel = nullptr;
};

TEST_F(UIPanelSkillTreeTest, TheTabIsLockedBelowLevelThirtyAndOpensOnTheLevelUp) {
    // This change raises no message, so the page has to be told through UpdateStatus. The way up
    // uses the LevelUp message instead, which shows that the page listens for it.
    profile->pw = 29;
    panel->UpdateStatus();
    ASSERT_TRUE(panel->m_PanelLock->activeSelf());
    const std::string expected = host::ToUpperInvariant(FormatText(GameData::m_Instance->GetGameTextByID(121), {"30"}));
    EXPECT_EQ(panel->m_TextUnlockRequire->text, expected);
    // The literal guards the comparison above, which would also pass if both sides were built from
    // a wrong or missing game text.
    EXPECT_EQ(expected, "UNLOCKS AT LEVEL 30");
    profile->pw = 30;
    EventManager::TriggerEvent(Messages::LevelUp);
    EXPECT_FALSE(panel->m_PanelLock->activeSelf());
}

TEST_F(UIPanelSkillTreeTest, TheFirstPointCostsThePriceAndTheRowsFirstGoldAndADoubleTapBuysOnce) {
    const SkillDataConfig& node = *GameData::m_Instance->GetSkillDataConfig(1, Class::WARRIOR);
    // The gold price depends on the node's row and the points it already has, here 0. Funding
    // exactly one purchase makes both balances end at zero, so a double charge or a wrong price
    // would show.
    const BigNumber gold = SkillTables::GetUpgradeSkillGoldPrice(node.row, 0);
    Fund(node.price, gold);
    panel->SelectSkill(1);
    driver.Advance(0.6);
    ASSERT_EQ(profile->GetClassSkill(1, Class::WARRIOR), nullptr);
    EXPECT_EQ(Details().m_TextSPPrice->text, std::to_string(node.price));
    EXPECT_EQ(Details().m_TextGoldPrice->text, gold.ToString3());
    // The save is written just before the tap, so a different string afterwards must come from the
    // purchase and not from the funding above.
    profile->SaveDataToLocal(false);
    const std::string saved = host::PlayerPrefs::GetString(PlayerProfile::kSaveKey, "");
    driver.Click(kUpgrade);
    driver.Frames(1);
    driver.ForceClick(kUpgrade);  // the second tap a frame later, past the button's state
    driver.Advance(0.1);
    // A third try, straight on the handler and with nothing left to pay. Three tries must still
    // give one point.
    Details().OnUpgrade();
    EXPECT_EQ(Points(1), 1);
    EXPECT_EQ(profile->GetEXP(), BigNumber());
    EXPECT_EQ(profile->GetGold(), BigNumber());
    EXPECT_NE(host::PlayerPrefs::GetString(PlayerProfile::kSaveKey, ""), saved);  // saved at once
    EXPECT_EQ(panel->m_SelectedSkillID, 1);  // the bought node stays selected
    driver.Advance(0.6);
    EXPECT_FALSE(driver.IsClickable(kUpgrade));  // shown, not clickable: the next point is not paid for
    EXPECT_TRUE(driver.Find(kUpgrade).activeInHierarchy());
    // The gold price turns red because the balance is now zero.
    EXPECT_EQ(Details().m_TextGoldPrice->color, (host::Color{1.0f, 0.0f, 0.0f, 1.0f}));
}

TEST_F(UIPanelSkillTreeTest, RequirementsOpenAtTenPointsInASideNodeOrThirtyInTheNamedOne) {
    // The funds are there so that the requirement, not an empty balance, is what these checks
    // meet.
    Fund(100000, BigNumber(1.0, 4));
    panel->SelectSkill(7);  // requires 10 points in node 4, 5 or 6
    EXPECT_TRUE(Details().m_PanelRequireLevel->activeSelf());
    EXPECT_EQ(Details().m_TextUnlockSkillRequire->text, FormatText(GameData::m_Instance->GetGameTextByID(182), {"10"}));
    // Ten points in node 5 alone are enough. Nodes 4 and 6 stay empty, which shows that the points
    // are needed in one of the three and not in each.
    Give(5, 10);
    EventManager::TriggerEvent(Messages::UpdateSkillInfor);
    panel->SelectSkill(7);
    EXPECT_FALSE(Details().m_PanelRequireLevel->activeSelf());
    panel->SelectSkill(8);  // requires 30 points in node 7
    EXPECT_EQ(Details().m_TextUnlockSkillRequire->text, FormatText(GameData::m_Instance->GetGameTextByID(182), {"30"}));
    // 29 is one short of the limit, so node 8 stays locked. The single point given next brings
    // node 7 to exactly 30, which must already open it.
    Give(7, 29);
    panel->SelectSkill(8);
    EXPECT_TRUE(Details().m_LockedPanel->activeSelf());
    Give(7, 1);
    panel->SelectSkill(8);
    EXPECT_FALSE(Details().m_LockedPanel->activeSelf());
    // A locked node's point is not bought, whatever reaches the handler.
    panel->OnUpgradeSkill(4, 0, BigNumber());  // node 4 waits for 30 points in node 2
    // The call above passes zero costs, so the balances could not have stopped it and the refusal
    // has to come from the unmet requirement.
    EXPECT_EQ(Points(4), 0);
}

TEST_F(UIPanelSkillTreeTest, ANodeAtItsMaximumShowsTheStampRedPointsAndNoCost) {
    const SkillDataConfig& node = *GameData::m_Instance->GetSkillDataConfig(1, Class::WARRIOR);
    Give(1, node.maxPoint);
    // Funds are given so that the missing cost panel and button come from the full node and not
    // from an empty balance.
    Fund(100000, BigNumber(1.0, 5));
    panel->SelectSkill(1);
    EXPECT_TRUE(Details().m_MaxStemp->activeSelf());
    EXPECT_FALSE(Details().m_PanelCost->activeSelf());
    EXPECT_FALSE(Details().m_ButtonUpgrade->gameObject().activeSelf());
    EXPECT_EQ(Details().m_TextSkillPoint->color, (host::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    // The button is hidden, so the handler is called directly, again with zero costs. The points
    // must stay at the maximum.
    panel->OnUpgradeSkill(1, 0, BigNumber());
    EXPECT_EQ(Points(1), node.maxPoint);
}

TEST_F(UIPanelSkillTreeTest, AResetNeedsTwoThousandGemsAndTakesTheClassBonusesAway) {
    Give(1, 5);
    // The bonus is worked out before the reset, so that there is a value above zero for the reset
    // to take away.
    profile->UpdateSkillTreeBonusStats(Class::WARRIOR);
    ASSERT_GT(profile->GetBonusSkillTreeStat(StatType::ATK_PERCENT, Class::WARRIOR), 0.0f);
    // Brings the balance to 1999 whatever it was before, one short of the price: a start of 50
    // would add 1949.
    profile->AddGem(1999 - profile->GetGem());
    driver.Click("Talent/ButtonReset");
    driver.Advance(0.1);
    EXPECT_FALSE(driver.IsClickable("Talent/ResetConfirm/Panel/ButtonConfirm"));
    // With 1999 gems even a direct call must change nothing, so the five points stay.
    panel->OnConfirmReset();
    EXPECT_EQ(Points(1), 5);
    profile->AddGem(1);
    // Opens the confirm panel again now that the balance is 2000, so that its button can take the
    // tap.
    panel->OnReset();
    driver.Click("Talent/ResetConfirm/Panel/ButtonConfirm");
    driver.Frames(1);
    panel->OnConfirmReset();  // the panel is closed: nothing more
    driver.Advance(0.1);
    EXPECT_EQ(Points(1), 0);
    EXPECT_EQ(profile->GetGem(), 0);
    EXPECT_EQ(profile->GetBonusSkillTreeStat(StatType::ATK_PERCENT, Class::WARRIOR), 0.0f);
    // The tree on the page must show the reset as well, with no SelectSkill call in between.
    EXPECT_EQ(panel->m_UISkillCol_2[0]->m_TextPoint->text, "0");
}

TEST_F(UIPanelSkillTreeTest, AClassChangeSelectsNodeOneAndTheTabKeepsItsChoice) {
    panel->SelectSkill(5);
    panel->OnSelectClass(Class::MAGE);
    EXPECT_EQ(panel->m_SelectedSkillID, 1);
    EXPECT_EQ(panel->m_TextClassName->text, host::ToUpperInvariant(GameData::m_Instance->GetClassName(Class::MAGE)));
    panel->SelectSkill(3);
    // A second Setup must keep the chosen class and node instead of going back to the Warrior and
    // node 1.
    panel->Setup();
    EXPECT_EQ(panel->m_SelectedClass, Class::MAGE);
    EXPECT_EQ(panel->m_SelectedSkillID, 3);
    EXPECT_TRUE(panel->m_UISkillCol_3[0]->m_SelectedBorder->activeSelf());
}

// The class buttons choose the tree; the chosen one looks pressed and takes no tap. The page's
// balance, skill-point slot and skill-point quest follow.
TEST_F(UIPanelSkillTreeTest, TheClassButtonsChooseTheTreeAndTheCompanionsFollow) {
    // The Warrior is chosen from the start, so the first button is already the pressed one.
    EXPECT_FALSE(driver.IsClickable("Talent/Classes/Button1"));
    EXPECT_TRUE(driver.IsClickable("Talent/Classes/Button3"));
    driver.Click("Talent/Classes/Button3");
    driver.Advance(0.3);
    EXPECT_EQ(panel->m_SelectedClass, Class::MAGE);
    EXPECT_EQ(panel->m_TextClassName->text, host::ToUpperInvariant(GameData::m_Instance->GetClassName(Class::MAGE)));
    EXPECT_FALSE(driver.IsClickable("Talent/Classes/Button3"));
    EXPECT_TRUE(driver.IsClickable("Talent/Classes/Button1"));
    ASSERT_NE(panel->m_UISkillPoint, nullptr);
    EXPECT_EQ(panel->m_UISkillPoint->m_ClassType, Class::MAGE);

    Fund(7, BigNumber(0));
    // The funding comes before the class change, so the label read below has to show the new
    // balance of 7.
    panel->OnSelectClass(Class::RANGER);
    ASSERT_NE(panel->m_UILevelExperience, nullptr);
    EXPECT_EQ(panel->m_UILevelExperience->m_TextEXP->text, "7");
    ASSERT_NE(panel->m_UIQuestLevelSkillPoint, nullptr);
    // The quest is held through a weak pointer, so lock() also shows that its owner still keeps it
    // alive.
    EXPECT_NE(panel->m_UIQuestLevelSkillPoint->m_Quest.lock(), nullptr);
    EXPECT_FALSE(panel->m_UIQuestLevelSkillPoint->m_TextQuestDescription->text.empty());
}

}  // namespace
}  // namespace quintet
