/*
 * Hosts the hero's stone slots under the main canvas and moves stones between the slots and the
 * player's stacks by drag, tap and remove button. The cases compare the hero's slot list with the
 * inventory, because a stone that enters a slot must leave its stack and one that leaves a slot
 * must return exactly once. The stacks are hidden at first, so ShowStacks has to run before a
 * drag. Stones held are set before that, so the drag list is filled from them.
 */
#include "ui/tabs/stones/UIPanelHeroStone.h"

#include <string>
#include <vector>

#include "host/input/Input.h"
#include "host/ui/Graphic.h"
#include "host/ui/UiRules.h"
#include "profile/heroes/HeroProfileData.h"
#include "ui/tabs/stones/PopupItemInfo.h"
#include "ui/tabs/stones/StoneScreensFixture.h"
#include "ui/tabs/stones/UIHeroStoneSlot.h"
#include "ui/tabs/stones/UIPanelStoneToEquip.h"
#include "ui/tabs/stones/UIStone.h"
#include "ui/tabs/stones/UIStoneInventory.h"

namespace quintet::test {
namespace {

std::string Slot(int k) { return "PanelHeroStone/Slots/Slot" + std::to_string(k); }
std::string Stack(int k) { return "PanelHeroStone/StoneToEquip/Stacks/Scroll/Content/#" + std::to_string(k); }

// The slot panel as a hero screen would host it, for a hero of rank 3: slots 0-2 open, 3-4 locked.
class UIPanelHeroStoneTest : public StoneScreensTest {
protected:
    UIPanelHeroStoneTest() {
        hero = profile->GetAllUnlockedHeroProfiles().front();
        // The rank and the slot list go together: rank 3 opens three slots, and the list gets
        // three zeros, where 0 is an empty slot. Both are set before Setup so that the panel
        // starts from them.
        hero->rk = 3;
        hero->sd.assign(3, 0);
        host::GameObject& copy = host::Instantiate(Template("UI/PanelHeroStone"), &GUIManager::Instance()->GetMainCanvas()->transform());
        panel = copy.GetComponent<UIPanelHeroStone>();
        panel->Setup(hero);
        driver.Frames(1);
    }
    UIHeroStoneSlot& SlotWidget(int k) { return *panel->m_UIHeroStoneSlot[static_cast<std::size_t>(k)]; }
    UIPanelStoneToEquip& Stacks() { return *panel->m_UIPanelStoneToEquip; }
    // Taps an open slot so the stacks come up.
    void ShowStacks() {
        driver.Click(Slot(0));
        driver.Advance(0.15);
        ASSERT_TRUE(Stacks().gameObject().activeSelf());
    }
    // The stack card of a stone in the drag list.
    std::string StackOf(int stoneID) {
        // The path holds a position, which is good only until the list is rebuilt; look it up
        // again for each drag.
        const UIStoneInventory& list = *Stacks().m_UIStoneInventory;
        for (int k = 0; k < list.Count(); ++k)
            if (list.m_UIStones[static_cast<std::size_t>(k)]->m_StoneID == stoneID) return Stack(k);
        // ADD_FAILURE records the failure without returning, which a function with a result needs;
        // the first stack then stands in so that the case can go on.
        ADD_FAILURE() << "no stack of stone " << stoneID;
        return Stack(0);
    }

    HeroProfileData* hero = nullptr;
    UIPanelHeroStone* panel = nullptr;
};

TEST_F(UIPanelHeroStoneTest, TheHerosRankOpensItsSlots) {
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        const bool open = k < 3;
        EXPECT_EQ(SlotWidget(k).IsUnlocked, open);
        EXPECT_EQ(SlotWidget(k).m_PanelLock->activeSelf(), !open);
        EXPECT_EQ(SlotWidget(k).m_ImageAdd->activeSelf(), open);
        EXPECT_FALSE(SlotWidget(k).m_ImageStone->gameObject().activeSelf());
    }
    // Without a hero even the three open slots disappear; they are not just shown as locked.
    panel->Setup(nullptr);
    for (int k = 0; k < 5; ++k) EXPECT_FALSE(SlotWidget(k).gameObject().activeSelf());
}

TEST_F(UIPanelHeroStoneTest, ADropPutsTheStoneInAnOpenSlotAndReturnsTheOneItHeld) {
    const int ruby = Stone(kRed, 3);
    const int other = Stone(4, 2);
    HoldStones({{ruby, 2}, {other, 1}});
    ShowStacks();
    ASSERT_EQ(Stacks().m_UIStoneInventory->Count(), 2);

    driver.Drag(StackOf(ruby), Slot(1));  // an empty slot
    // The ruby moves and is not copied: one of the two is now in the slot and one is left in the
    // stack.
    EXPECT_EQ(hero->sd, (std::vector<int>{0, ruby, 0}));
    EXPECT_EQ(Held(ruby), 1);
    EXPECT_TRUE(SlotWidget(1).m_ImageStone->gameObject().activeSelf());
    EXPECT_FALSE(Stacks().IsDragging);
    EXPECT_FALSE(Stacks().m_ImageDraggingStone->gameObject().activeSelf());

    driver.Drag(StackOf(other), Slot(1));  // a full slot: its stone goes back to the stacks
    // The swap returns the ruby, 1 + 1 = 2, and uses up the only other stone, so its stack leaves
    // the list and one remains.
    EXPECT_EQ(hero->sd, (std::vector<int>{0, other, 0}));
    EXPECT_EQ(Held(ruby), 2);
    EXPECT_EQ(Held(other), 0);
    EXPECT_EQ(Stacks().m_UIStoneInventory->Count(), 1);

    // Slot 4 lies beyond the hero's three-entry list, so the list must neither grow nor change.
    driver.Drag(StackOf(ruby), Slot(4));  // a locked slot: nothing
    EXPECT_EQ(hero->sd, (std::vector<int>{0, other, 0}));
    EXPECT_EQ(Held(ruby), 2);
}

TEST_F(UIPanelHeroStoneTest, AStackSpentDuringTheDragPutsNothingIn) {
    const int ruby = Stone(kRed, 3);
    HoldStones({{ruby, 1}});
    ShowStacks();
    // The drag is played phase by phase because the stack has to be spent in the middle of it,
    // which one Drag call would not allow. Each phase gets a frame of its own, and the move goes
    // halfway to the target.
    const host::Vector2 from = host::UiRules::ScreenPoint(driver.Find(StackOf(ruby)));
    const host::Vector2 to = host::UiRules::ScreenPoint(driver.Find(Slot(2)));
    host::Input::QueueTap(from, host::TouchPhase::Began);
    driver.Frames(1);
    host::Input::QueueTap(from + (to - from) * 0.5f, host::TouchPhase::Moved);
    driver.Frames(1);
    ASSERT_TRUE(Stacks().IsDragging);
    profile->ConsumeStoneFromInventory(ruby, 1);  // spent elsewhere before the release
    host::Input::QueueTap(to, host::TouchPhase::Ended);
    driver.Frames(2);
    // The stack went from 1 to 0 before the release, so filling the slot now would create a stone
    // from nothing.
    EXPECT_EQ(hero->sd, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Held(ruby), 0);
    EXPECT_FALSE(Stacks().IsDragging);
}

TEST_F(UIPanelHeroStoneTest, RemovingAStoneReturnsItOnceAndATapOnItShowsItsDetails) {
    const int ruby = Stone(kRed, 3);
    // The stone is put straight into slot 0 and the inventory is emptied, so whatever is held
    // later came from the removal. UpdateStones then brings the widgets in line with this direct
    // change.
    hero->AddStone(ruby, 0);
    HoldStones({});
    panel->UpdateStones();
    driver.Frames(1);
    EXPECT_TRUE(SlotWidget(0).m_ImageStone->gameObject().activeSelf());

    // With the stacks up, a tap on a held stone shows it.
    ShowStacks();
    // The same slot acts differently by state: the tap in ShowStacks brought up the stacks, and
    // this one opens the details.
    driver.Click(Slot(0));
    Settle();
    auto* info = dynamic_cast<PopupItemInfo*>(GUIManager::Instance()->GetRegistered(UIID::POPUP_ITEM_INFO));
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->gameObject().activeSelf());
    const StoneConfig& config = *GameData::m_Instance->GetStoneConfig(ruby);
    EXPECT_EQ(info->m_TextName->text, config.GetStoneName());
    EXPECT_EQ(info->m_TextDes->text, config.GetAbilityDes());
    GUIManager::Instance()->CloseCurrentPopup();
    Settle();

    // Both taps come before the wait for the press animation; a stone returned by each would leave
    // 2 held instead of 1.
    driver.Click(Slot(0) + "/ButtonRemove");
    driver.ForceClick(Slot(0) + "/ButtonRemove");  // a second tap a frame later
    driver.Advance(0.15);
    EXPECT_EQ(hero->sd, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Held(ruby), 1);
    EXPECT_EQ(SlotWidget(0).m_StoneID, 0);
    EXPECT_FALSE(SlotWidget(0).m_ImageStone->gameObject().activeSelf());
    EXPECT_EQ(Stacks().m_UIStoneInventory->Count(), 1) << "the stacks follow \"UpdateStoneInventory\"";
}

}  // namespace
}  // namespace quintet::test
