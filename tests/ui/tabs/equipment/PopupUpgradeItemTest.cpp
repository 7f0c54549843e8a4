/*
 * Upgrades items through the popup and checks the shown chances and prices, the payment, the new
 * level and the mission reports. Each test sets the wallet to exact amounts, adds an item, and has
 * the popup set up for it before any try. A try then reads the wallet and the chosen stone, pays,
 * rolls and leaves its outcome in LastResult: 1 for a gained level, -1 for a lost one. Tests that
 * reach uncertain rolls seed the random generator so that every run repeats.
 */
#include <gtest/gtest.h>

#include "host/anim/Animator.h"
#include "host/random/Random.h"
#include "host/ui/Graphic.h"
#include "ui/tabs/equipment/EquipmentScreensFixture.h"
#include "ui/tabs/equipment/PopupUpgradeItem.h"

namespace quintet {
namespace {

constexpr host::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

class PopupUpgradeItemTest : public test::EquipmentScreensTest {
protected:
    PopupUpgradeItem& Popup() { return Screen<PopupUpgradeItem>(UIID::POPUP_UPGRADE_ITEM); }
    PopupUpgradeItem& Open(EquipItemData& item) {
        PopupUpgradeItem& popup = Popup();
        // The popup needs its item before it is shown, and the same popup object is reused for
        // each item.
        popup.Setup(item);
        Show(popup);
        return popup;
    }
    // Empties both balances before adding, so the amounts are absolute whatever the fixture's
    // profile starts with.
    void SetWallet(int essence, int stones) {
        Profile().ConsumeEssence(Profile().GetEssence(), false);
        Profile().AddEssence(essence, false);
        Profile().ConsumeLuckyStone(Profile().GetLuckyStone(), false);
        Profile().AddLuckyStone(stones, false);
    }
};

TEST_F(PopupUpgradeItemTest, TheFirstTryAlwaysSucceedsAndPaysItsEssence) {
    SetWallet(1000, 0);
    EquipItemData& item = AddItem(EquipmentType::ARMOR, Class::WARRIOR);
    PopupUpgradeItem& popup = Open(item);
    EXPECT_EQ(popup.m_TextSuccessChance->text, "100%");
    EXPECT_FALSE(popup.m_DownRate->activeSelf());
    // The first level costs 30 essence, which is why 1000 turns into 970 after the try.
    EXPECT_EQ(popup.m_TextEssencePrice->text, "30");
    Click("PopupUpgradeItem/m_ButtonUpgrade");
    EXPECT_EQ(popup.LastResult(), 1);
    EXPECT_EQ(item.l, 1);
    EXPECT_EQ(Profile().GetEssence().ToInt(), 970);
    EXPECT_EQ(Profile().GetTotalUpgradeItemTime(), 1);
    // One upgrade is reported twice, once for the item's own type and once for items in general.
    EXPECT_EQ(m_Recorder.Count(MissionTargetID::UPGRADE_ARMOR), 1);
    EXPECT_EQ(m_Recorder.Count(MissionTargetID::UPGRADE_ITEM), 1);
    EXPECT_EQ(m_Recorder.Count(MissionTargetID::UPGRADE_WEAPON), 0);
}

TEST_F(PopupUpgradeItemTest, ChancesAndStonePricesFollowTheTargetLevel) {
    SetWallet(0, 1);
    struct Case { int level; const char* success; const char* down; const char* stone; };
    // The levels are those before the try, so 7 shows the chances of reaching 8. The stone text is
    // owned over needed: with one stone in the wallet, level 10 needs two and reads 1/2. That case
    // comes last because the checks after the loop look at the popup it leaves behind.
    for (const Case c : {Case{7, "50%", "25%", "1/1"}, Case{9, "20%", "30%", "1/1"}, Case{10, "15%", "30%", "1/2"}}) {
        PopupUpgradeItem& popup = Open(AddItem(EquipmentType::WEAPON, Class::MAGE, Race::ELF, c.level));
        EXPECT_EQ(popup.m_TextSuccessChance->text, c.success) << c.level;
        EXPECT_TRUE(popup.m_DownRate->activeSelf());
        EXPECT_EQ(popup.m_TextDownChance->text, c.down) << c.level;
        EXPECT_EQ(popup.m_TextLuckyStonePrice->text, c.stone) << c.level;
        // Without essence the try cannot be tapped and its price is red.
        EXPECT_FALSE(driver->IsClickable("PopupUpgradeItem/m_ButtonUpgrade"));
        EXPECT_EQ(popup.m_TextEssencePrice->color, kRed);
    }
    // Short of stones: red, and the stone cannot be chosen.
    EXPECT_EQ(Popup().m_TextLuckyStonePrice->color, kRed);
    EXPECT_FALSE(driver->IsClickable("PopupUpgradeItem/m_ButtonUseLuckyStone"));
}

TEST_F(PopupUpgradeItemTest, TheStoneRaisesTheShownSuccessAndLastsOneTry) {
    SetWallet(100000, 5);
    host::Random::InitState(7);
    EquipItemData& item = AddItem(EquipmentType::BOOTS, Class::PRIEST, Race::ORC, 3);
    PopupUpgradeItem& popup = Open(item);
    Click("PopupUpgradeItem/m_ButtonUseLuckyStone");
    EXPECT_TRUE(popup.IsUsingLuckyStone);
    EXPECT_TRUE(popup.m_TickLuckyStone->activeSelf());
    EXPECT_EQ(popup.m_TextSuccessChance->text, "105%");  // 90 at level 4, and 15
    // The chosen stone is paid with this try, 5 down to 4, and the choice is cleared. The second
    // try therefore runs without a stone and the count stays at 4.
    Click("PopupUpgradeItem/m_ButtonUpgrade");
    EXPECT_EQ(Profile().GetLuckyStone(), 4);
    EXPECT_FALSE(popup.IsUsingLuckyStone);
    Click("PopupUpgradeItem/m_ButtonUpgrade");
    EXPECT_EQ(Profile().GetLuckyStone(), 4);
    // Both tries are reported. The item's level is not checked, since the second roll may fail.
    EXPECT_EQ(m_Recorder.Count(MissionTargetID::UPGRADE_BOOTS), 2);
}

TEST_F(PopupUpgradeItemTest, ADowngradeLowersTheLevelAndPlaysOnlyOnTheBorder) {
    SetWallet(100000000, 0);
    host::Random::InitState(3);
    EquipItemData& item = AddItem(EquipmentType::HELMET, Class::RANGER, Race::DEMON, 14);
    PopupUpgradeItem& popup = Open(item);
    // Tries until a downgrade comes up. At 30 percent each, 50 tries without one have a chance of
    // about 2 in 100 million, and the seed makes the outcome the same on every run.
    for (int i = 0; i < 50 && popup.LastResult() != -1; ++i) {
        if (item.l != 14) {  // back to the level where a downgrade is 30 %
            item.l = 14;
            popup.Setup(item);
        }
        // Earlier successes in this loop may have triggered the effect already, so the check
        // compares with the count just before this try and not with zero.
        const std::size_t upBefore = popup.m_LevelUpFx->triggersSet().size();
        popup.OnUpgrade();
        if (popup.LastResult() == -1) {
            EXPECT_EQ(item.l, 13);
            EXPECT_EQ(popup.m_LevelUpBorderFx->triggersSet().back(), "LevelDown");
            EXPECT_EQ(popup.m_LevelUpFx->triggersSet().size(), upBefore);
        }
    }
    // Also proves that the checks inside the branch ran at least once.
    EXPECT_EQ(popup.LastResult(), -1);
}

TEST_F(PopupUpgradeItemTest, TapsOfOneTryPayOnceAndNeverGoBelowZero) {
    EquipItemData& item = AddItem(EquipmentType::WEAPON, Class::WARRIOR);
    // Exactly one try's worth: 30 essence and one stone. A second payment would show as a balance
    // below zero.
    SetWallet(30, 1);
    PopupUpgradeItem& popup = Open(item);
    Click("PopupUpgradeItem/m_ButtonUseLuckyStone");
    driver->Click("PopupUpgradeItem/m_ButtonUpgrade");
    driver->Frames(1);
    // The taps come one frame later, then by force after 0.2 seconds, and last as a direct call,
    // so the button and the handler are both tested.
    driver->Click("PopupUpgradeItem/m_ButtonUpgrade");
    driver->Advance(0.2);
    driver->ForceClick("PopupUpgradeItem/m_ButtonUpgrade");
    driver->Advance(0.2);
    popup.OnUpgrade();  // a stale tap that got past the button
    EXPECT_EQ(item.l, 1);
    EXPECT_EQ(Profile().GetEssence().ToInt(), 0);
    EXPECT_EQ(Profile().GetLuckyStone(), 0);
    EXPECT_EQ(Profile().GetTotalUpgradeItemTime(), 1);
    // Chosen, then spent elsewhere: the try finds the stones short and does nothing.
    SetWallet(1000, 1);
    popup.Setup(item);
    popup.OnUseLuckyStone();
    Profile().ConsumeLuckyStone(1, false);
    // The stone check has to come before any payment: the essence stays at 1000 although it would
    // cover the price.
    popup.OnUpgrade();
    EXPECT_EQ(item.l, 1);
    EXPECT_EQ(Profile().GetLuckyStone(), 0);
    EXPECT_EQ(Profile().GetEssence().ToInt(), 1000);
}

}  // namespace
}  // namespace quintet
