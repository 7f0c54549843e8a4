/*
 * Drives the stone inventory popup from the mine tab: its list, the selection, the crafting amount
 * and the craft itself. A case first fixes the player's exact stones and gold, then opens the
 * popup, selects a card and runs a frame before reading the crafting panel. Results are read both
 * from the widgets and from the profile, so a refused craft must leave stones and gold as they
 * were. Expected prices come from the game data and not from fixed numbers.
 */
#include "ui/tabs/stones/PopupStoneInventory.h"

#include <string>
#include <vector>

#include "host/ui/Button.h"
#include "host/ui/Graphic.h"
#include "ui/tabs/stones/StoneScreensFixture.h"
#include "ui/tabs/stones/UIStone.h"

namespace quintet::test {
namespace {

constexpr const char* kCraft = "PopupStoneInventory/Panel/Crafting/Control/ButtonCraft";
constexpr const char* kAdd = "PopupStoneInventory/Panel/Crafting/Control/ButtonAdd";
constexpr const char* kSubtract = "PopupStoneInventory/Panel/Crafting/Control/ButtonSubtract";

// A card is addressed by its place among the content's children, counted from 0, so "#2" is the
// third card.
std::string Card(int k) { return "PopupStoneInventory/Panel/Scroll/Content/#" + std::to_string(k); }

class PopupStoneInventoryTest : public StoneScreensTest {
protected:
    PopupStoneInventory& Open() {
        PopupStoneInventory::ShowFromMineTab();
        Settle();
        auto* popup = dynamic_cast<PopupStoneInventory*>(GUIManager::Instance()->GetRegistered(UIID::POPUP_STONE_INVENTORY));
        // The function returns a reference, so an ASSERT, which needs a void function, cannot be
        // used; the exception ends the case instead.
        if (popup == nullptr) throw std::runtime_error("no stone inventory");
        return *popup;
    }
    // Selects the card of that stone.
    void Select(PopupStoneInventory& popup, int stoneID) {
        // The index in ShownCards doubles as the child number in the card's path, so the two
        // orders have to agree. It is looked up at each call because a rebuilt list can move the
        // stone.
        const std::vector<UIStone*> cards = popup.ShownCards();
        for (std::size_t k = 0; k < cards.size(); ++k) {
            if (cards[k]->m_StoneID == stoneID) {
                driver.Click(Card(static_cast<int>(k)));
                return;
            }
        }
        FAIL() << "no card of stone " << stoneID;
    }
    // A button's action runs after its press animation.
    void Press(const char* path) {
        driver.Click(path);
        driver.Advance(0.15);
    }
    void ForcePress(const char* path) {
        driver.ForceClick(path);
        driver.Advance(0.15);
    }
    static std::vector<int> Order(const PopupStoneInventory& popup) {
        std::vector<int> ids;
        for (const UIStone* card : popup.ShownCards()) ids.push_back(card->m_StoneID);
        return ids;
    }
    static const UIStone& CraftingCard(const PopupStoneInventory& popup) { return *popup.m_UICraftingStone; }
    static bool Shown(const host::GameObject* object) { return object->activeInHierarchy(); }
    static bool Shown(const host::Component* part) { return part->gameObject().activeInHierarchy(); }
    // Colours are compared exactly: green marks a stack that suffices, red a shortage of stones or
    // gold.
    static constexpr host::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr host::Color kRedText{1.0f, 0.0f, 0.0f, 1.0f};
};

TEST_F(PopupStoneInventoryTest, TheListRunsByKindThenLevelHighestFirstAndAnAddedStoneClearsTheSelection) {
    // The stacks are given out of order, so the list has to sort them itself: kind 6 before 3
    // before 1, and within kind 6 level 7 before level 1.
    HoldStones({{Stone(1, 1), 3}, {Stone(6, 1), 2}, {Stone(1, 10), 1}, {Stone(3, 4), 5}, {Stone(6, 7), 1}});
    PopupStoneInventory& popup = Open();
    EXPECT_EQ(Order(popup), (std::vector<int>{Stone(6, 7), Stone(6, 1), Stone(3, 4), Stone(1, 10), Stone(1, 1)}));
    EXPECT_EQ(popup.ShownCards()[2]->m_TextAmount->text, "5");
    // Zero means that nothing is selected; the crafting controls are then hidden while the
    // resource panel stays up.
    EXPECT_EQ(popup.SelectedStone(), 0);
    EXPECT_FALSE(Shown(popup.m_SelectedTicket));
    EXPECT_FALSE(Shown(popup.m_PanelCraftingControl));
    EXPECT_TRUE(Shown(popup.m_PanelResource));

    Select(popup, Stone(3, 4));
    driver.Frames(1);
    EXPECT_EQ(popup.SelectedStone(), Stone(3, 4));
    EXPECT_TRUE(Shown(popup.m_SelectedTicket));
    // Any stone added elsewhere rebuilds the list and drops the selection.
    profile->AddStoneToInventory(Stone(2, 2), 1);
    driver.Frames(1);
    EXPECT_EQ(popup.SelectedStone(), 0);
    // The five stacks held at first plus the new kind-2 stone, which starts a stack of its own.
    EXPECT_EQ(popup.ShownCards().size(), 6u);
}

TEST_F(PopupStoneInventoryTest, TwentyFiveStonesCraftTwoOfTheNextLevelForTwiceItsPrice) {
    const GameData& data = *GameData::m_Instance;
    // The texts "25/10" and "10/10" below depend on this cost, so a change in the table stops the
    // case here.
    ASSERT_EQ(data.GetStoneCraftingRequired(2), 10);
    const BigNumber price = data.GetStoneCraftingRequiredGold(2);
    // Gold for three crafts leaves the stones as the only limit: 25 / 10 rounds down to 2.
    HoldGold(price * BigNumber(3));
    HoldStones({{Stone(kRed, 1), 25}});
    PopupStoneInventory& popup = Open();
    Select(popup, Stone(kRed, 1));
    driver.Frames(1);
    EXPECT_EQ(popup.MaxCraftingAmount(), 2);
    EXPECT_EQ(popup.CraftingAmount(), 2);
    EXPECT_EQ(CraftingCard(popup).m_TextAmount->text, "25/10") << "the whole stack at the maximum";
    EXPECT_EQ(CraftingCard(popup).m_TextAmount->color, kGreen);
    EXPECT_EQ(popup.m_NextLevelStone->m_StoneID, Stone(kRed, 2));
    EXPECT_EQ(popup.m_TextCraftingAmount->text, "2");
    EXPECT_EQ(popup.m_TextRequiredGold->text, (price * BigNumber(2)).ToString3());
    EXPECT_TRUE(driver.IsClickable(kCraft));

    Press(kAdd);  // at the maximum: nothing
    EXPECT_EQ(popup.CraftingAmount(), 2);
    Press(kSubtract);
    EXPECT_EQ(popup.CraftingAmount(), 1);
    // Below the maximum the card counts the stones to be spent, 1 * 10 = 10, and not the 25 held.
    EXPECT_EQ(CraftingCard(popup).m_TextAmount->text, "10/10");
    Press(kSubtract);  // at 1: nothing
    EXPECT_EQ(popup.CraftingAmount(), 1);
    Press(kAdd);
    EXPECT_EQ(popup.CraftingAmount(), 2);

    driver.Click(kCraft);
    ForcePress(kCraft);  // a second tap a frame later, stale by the time it acts
    driver.Advance(0.15);
    // One craft of two uses 20 of the 25 stones and two of the three prices, leaving 5 stones and
    // one price. The leftover 5 could not pay for another craft.
    EXPECT_EQ(Held(Stone(kRed, 1)), 5);
    EXPECT_EQ(Held(Stone(kRed, 2)), 2);
    EXPECT_EQ(profile->GetGold().ToString(), price.ToString());
    EXPECT_EQ(popup.SelectedStone(), 0);
    EXPECT_EQ(popup.NewStones(), std::vector<int>{Stone(kRed, 2)});
    const std::vector<UIStone*> cards = popup.ShownCards();
    ASSERT_EQ(cards.size(), 2u);
    // The new level-2 stone sorts ahead of the level-1 rest, and it alone carries the new mark.
    EXPECT_EQ(cards[0]->m_StoneID, Stone(kRed, 2));
    EXPECT_TRUE(cards[0]->m_NewTitle->activeSelf());
    EXPECT_FALSE(cards[1]->m_NewTitle->activeSelf());

    // Opened again from the mine tab, no stone is new.
    GUIManager::Instance()->CloseCurrentPopup();
    Settle();
    // The returned reference is dropped because the popup object is reused; the earlier one still
    // reads the reopened popup.
    Open();
    EXPECT_TRUE(popup.NewStones().empty());
    EXPECT_FALSE(popup.ShownCards()[0]->m_NewTitle->activeSelf());
}

TEST_F(PopupStoneInventoryTest, WhatCannotBeCraftedShowsWhyAndCraftsNothing) {
    const BigNumber price = GameData::m_Instance->GetStoneCraftingRequiredGold(2);
    // The gold is exactly one price, so in the first part only the stones are short: 7 / 10 rounds
    // down to 0.
    HoldGold(price);
    HoldStones({{Stone(kRed, 1), 7}, {Stone(kRed, 10), 1}, {Stone(2, 1), 10}});
    PopupStoneInventory& popup = Open();

    // Too few stones for one.
    Select(popup, Stone(kRed, 1));
    driver.Frames(1);
    EXPECT_EQ(popup.CraftingAmount(), 0);
    EXPECT_EQ(CraftingCard(popup).m_TextAmount->text, "7/10");
    EXPECT_EQ(CraftingCard(popup).m_TextAmount->color, kRedText);
    EXPECT_FALSE(driver.IsClickable(kCraft));
    popup.OnCraft();  // the handler's own check, past the button's state
    EXPECT_EQ(Held(Stone(kRed, 1)), 7);

    // The last level: no cost, no controls.
    Select(popup, Stone(kRed, 10));
    driver.Frames(1);
    EXPECT_TRUE(Shown(popup.m_PanelMaxLevel));
    EXPECT_FALSE(Shown(popup.m_PanelCraftingControl));
    EXPECT_FALSE(Shown(popup.m_PanelResource));
    EXPECT_FALSE(Shown(popup.m_TextRequiredGold));
    // With no level above 10, the next-level card repeats the selected stone, without an amount.
    EXPECT_EQ(popup.m_NextLevelStone->m_StoneID, Stone(kRed, 10));
    EXPECT_FALSE(Shown(popup.m_NextLevelStone->m_TextAmount));
    EXPECT_EQ(popup.m_TextNextLevelDescription->text, GameData::m_Instance->GetStoneConfig(Stone(kRed, 10))->GetAbilityDes());
    popup.OnCraft();
    EXPECT_EQ(Held(Stone(kRed, 10)), 1);

    // Enough stones, gold short by one: the price shows red and the craft takes nothing.
    HoldGold(price - BigNumber(1));
    Select(popup, Stone(2, 1));
    driver.Frames(1);
    // The amount depends on the stones alone: 10 / 10 gives 1 even though the gold is short. The
    // missing gold shows in the price's colour and in the disabled button.
    EXPECT_EQ(popup.CraftingAmount(), 1);
    EXPECT_EQ(CraftingCard(popup).m_TextAmount->text, "10/10");
    EXPECT_EQ(CraftingCard(popup).m_TextAmount->color, kGreen) << "the stones suffice";
    EXPECT_EQ(popup.m_TextRequiredGold->color, kRedText);
    EXPECT_FALSE(driver.IsClickable(kCraft));
    popup.OnCraft();
    EXPECT_EQ(Held(Stone(2, 1)), 10);
    EXPECT_EQ(Held(Stone(2, 2)), 0);
    EXPECT_EQ(profile->GetGold().ToString(), (price - BigNumber(1)).ToString());
}

TEST_F(PopupStoneInventoryTest, ACraftChecksTheStonesAgainAtTheTap) {
    const BigNumber price = GameData::m_Instance->GetStoneCraftingRequiredGold(2);
    HoldGold(price * BigNumber(5));
    HoldStones({{Stone(kRed, 1), 20}});
    PopupStoneInventory& popup = Open();
    Select(popup, Stone(kRed, 1));
    driver.Frames(1);
    ASSERT_EQ(popup.CraftingAmount(), 2);
    // Stones leave the stack behind the popup's back (spent elsewhere, no message).
    profile->ConsumeStoneFromInventory(Stone(kRed, 1), 15);
    // No frame runs between the loss and the tap, so the popup still stands at an amount of 2,
    // which needs 20 stones. Only 5 are left, too few even for one.
    ForcePress(kCraft);
    driver.Frames(1);
    EXPECT_EQ(Held(Stone(kRed, 1)), 5);
    EXPECT_EQ(Held(Stone(kRed, 2)), 0);
    // Refusal is all or nothing: the gold is untouched although it would have covered both crafts.
    EXPECT_EQ(profile->GetGold().ToString(), (price * BigNumber(5)).ToString());
}

}  // namespace
}  // namespace quintet::test
