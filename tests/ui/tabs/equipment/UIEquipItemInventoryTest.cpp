#include <gtest/gtest.h>

#include "host/ui/Button.h"
#include "host/ui/Graphic.h"
#include "host/ui/RectTransform.h"
#include "host/ui/ScrollRect.h"
#include "ui/tabs/equipment/EquipmentScreensFixture.h"
#include "ui/tabs/equipment/PopupEquipItem.h"
#include "ui/tabs/equipment/UIEquipItemInventory.h"
#include "ui/widgets/UIEquipItem.h"

namespace quintet {
namespace {

// The grid of the equipment popup in its SHOW mode, over 25 free items besides the one shown.
class UIEquipItemInventoryTest : public test::EquipmentScreensTest {
protected:
    UIEquipItemInventory& OpenGrid(int items) {
        EquipItemData& shown = AddItem(EquipmentType::WEAPON, Class::RANGER);
        for (int i = 0; i < items; ++i)
            AddItem(i % 2 == 0 ? EquipmentType::ARMOR : EquipmentType::BOOTS, i % 3 == 0 ? Class::WARRIOR : Class::MAGE,
                    i % 4 == 0 ? Race::ORC : Race::HUMAN, i % 5);
        PopupEquipItem& popup = Screen<PopupEquipItem>(UIID::POPUP_EQUIP_ITEM);
        popup.SetupShowItem(&shown);
        Manager().ShowUIPopup(&popup, false);
        driver->Frames(1);
        return *popup.m_UIEquipItemInventory;
    }
    static bool ContentShown(const UIEquipItemInventory& grid, int index) {
        return grid.Card(index)->m_Content->activeSelf();
    }
    static std::string Background(const UIEquipItemInventory& grid, int classButton) {
        return grid.m_ButtonSelectClasses.at(static_cast<std::size_t>(classButton))->gameObject().GetComponent<host::Image>()->sprite;
    }
};

TEST_F(UIEquipItemInventoryTest, TwentyCardsAtOnceThenOneEveryTenthOfASecond) {
    UIEquipItemInventory& grid = OpenGrid(25);
    ASSERT_EQ(grid.GetActiveEquipItemDatas().size(), 25u);
    // The first batch, and the sequence's first card as it starts.
    EXPECT_EQ(grid.BuiltCards(), 21);
    driver->Advance(0.1);
    EXPECT_EQ(grid.BuiltCards(), 22);
    driver->Advance(1.0);
    EXPECT_EQ(grid.BuiltCards(), 25);
    EXPECT_FALSE(grid.IsBuilding());
    // Shown in the shared order: higher level first.
    const auto& shown = grid.GetActiveEquipItemDatas();
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_GE(shown[i - 1]->l, shown[i]->l);

    grid.gameObject().SetActive(false);
    grid.gameObject().SetActive(true);
    EXPECT_EQ(grid.BuiltCards(), 21);
    EXPECT_TRUE(grid.IsBuilding());
}

TEST_F(UIEquipItemInventoryTest, FiltersGoOnOffAndMoveAndRestartTheBuild) {
    UIEquipItemInventory& grid = OpenGrid(25);
    driver->Advance(1.0);
    Click("PopupEquipItem/m_Grid/Classes/Classes1");
    EXPECT_EQ(grid.SelectedClass(), Class::WARRIOR);
    EXPECT_EQ(Background(grid, 0), "filter_on");
    EXPECT_EQ(grid.GetActiveEquipItemDatas().size(), 9u);
    for (const EquipItemData* item : grid.GetActiveEquipItemDatas()) EXPECT_EQ(item->GetClass(), Class::WARRIOR);
    Click("PopupEquipItem/m_Grid/Races/Races4");
    for (const EquipItemData* item : grid.GetActiveEquipItemDatas()) EXPECT_EQ(item->rc, Race::ORC);
    Click("PopupEquipItem/m_Grid/Classes/Classes3");
    EXPECT_EQ(Background(grid, 0), "filter_off");
    EXPECT_EQ(Background(grid, 2), "filter_on");
    Click("PopupEquipItem/m_Grid/Classes/Classes3");
    EXPECT_EQ(grid.SelectedClass(), Class::NONE);
    EXPECT_EQ(Background(grid, 2), "filter_off");
    driver->Click("PopupEquipItem/m_Grid/Races/Races4");
    EXPECT_EQ(grid.GetActiveEquipItemDatas().size(), 25u);
    EXPECT_EQ(grid.BuiltCards(), 21);  // a filter change builds from the first batch again
    EXPECT_TRUE(grid.IsBuilding());

    // A slot opened in EQUIP mode after filtering in SHOW mode: every fitting item, no filter on.
    driver->Click("PopupEquipItem/m_Grid/Classes/Classes1");
    Screen<PopupEquipItem>(UIID::POPUP_EQUIP_ITEM).SetupForEquip(nullptr, EquipmentType::ARMOR, Class::WARRIOR, &Warrior());
    EXPECT_EQ(grid.SelectedClass(), Class::NONE);
    EXPECT_EQ(Background(grid, 0), "filter_off");
    EXPECT_EQ(grid.GetActiveEquipItemDatas().size(), 5u);
}

TEST_F(UIEquipItemInventoryTest, EqualItemsKeepTheLowerInventoryIdFirst) {
    UIEquipItemInventory& grid = OpenGrid(0);
    std::vector<EquipItemData*> twins;
    for (int i = 0; i < 6; ++i) twins.push_back(&AddItem(EquipmentType::HELMET, Class::PRIEST, Race::ELF, 2, 2));
    grid.Setup({twins[4], twins[1], twins[5], twins[0], twins[3], twins[2]}, nullptr, true);
    const auto& shown = grid.GetActiveEquipItemDatas();
    for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i], twins[i]);
}

TEST_F(UIEquipItemInventoryTest, OnlyCardsInsideTheWindowShowTheirContent) {
    UIEquipItemInventory& grid = OpenGrid(25);
    grid.m_ScrollRect->ScrollBy({0.0f, 50.0f});  // the build goes on while the player scrolls
    driver->Advance(1.0);
    EXPECT_EQ(grid.BuiltCards(), 25);
    grid.m_ScrollRect->SetVerticalNormalizedPosition(1.0f);
    driver->Frames(1);
    EXPECT_TRUE(ContentShown(grid, 0));
    EXPECT_FALSE(ContentShown(grid, 24));
    driver->Scroll("PopupEquipItem/m_Grid/Scroll", {0.0f, 1500.0f});
    EXPECT_FALSE(ContentShown(grid, 0));
    EXPECT_TRUE(ContentShown(grid, 24));
}

// The window as a player sees it: a card shows its content exactly when its cell's centre lies
// between the borders. The grid updates only the cards near the window after a scroll or a new
// card, so every path that moves the window or the cards is checked against every card.
TEST_F(UIEquipItemInventoryTest, ContentFollowsTheWindowThroughScrollsBuildsAndFilters) {
    UIEquipItemInventory& grid = OpenGrid(120);
    host::ScrollRect& scroll = *grid.m_ScrollRect;
    // Checks every active card; answers how many show their content.
    const auto expectWindow = [&grid](const char* when) {
        const float high = grid.m_TopBorder->gameObject().GetComponent<host::RectTransform>()->pivotPoint().y;
        const float low = grid.m_BottomBorder->gameObject().GetComponent<host::RectTransform>()->pivotPoint().y;
        int shown = 0;
        for (int i = 0; grid.Card(i) != nullptr; ++i) {
            const UIEquipItem& card = *grid.Card(i);
            if (!card.gameObject().activeSelf()) continue;
            const float y = card.gameObject().GetComponent<host::RectTransform>()->pivotPoint().y;
            const bool inside = y >= low && y <= high;
            EXPECT_EQ(ContentShown(grid, i), inside) << when << ": card " << i;
            shown += inside ? 1 : 0;
        }
        return shown;
    };
    // Scrolled while the build goes on: the new cards join below the window, hidden.
    for (int i = 0; i < 30; ++i) {
        scroll.ScrollBy({0.0f, 37.0f});
        driver->Frames(1);
    }
    EXPECT_GT(expectWindow("scrolled during the build"), 0);
    driver->Advance(12.0);
    ASSERT_EQ(grid.BuiltCards(), 120);
    EXPECT_GT(expectWindow("built"), 0);
    // Small strokes down and up, then jumps to both ends.
    for (float step : {53.0f, -71.0f}) {
        for (int i = 0; i < 60; ++i) {
            scroll.ScrollBy({0.0f, step});
            driver->Frames(1);
        }
        EXPECT_GT(expectWindow(step > 0.0f ? "down" : "up"), 0);
    }
    scroll.SetVerticalNormalizedPosition(0.0f);
    driver->Frames(1);
    EXPECT_GT(expectWindow("at the bottom"), 0);
    scroll.SetVerticalNormalizedPosition(1.0f);
    driver->Frames(1);
    EXPECT_GT(expectWindow("at the top"), 0);
    // A filter over a scrolled grid: fewer cards, the content where it was (past their rows).
    scroll.SetVerticalNormalizedPosition(0.3f);
    driver->Frames(1);
    driver->Click("PopupEquipItem/m_Grid/Classes/Classes1");
    driver->Frames(1);
    expectWindow("filtered");
    driver->Advance(12.0);
    for (int i = 0; i < 40; ++i) {
        scroll.ScrollBy({0.0f, -61.0f});
        driver->Frames(1);
    }
    EXPECT_GT(expectWindow("filtered and scrolled back"), 0);
}

TEST_F(UIEquipItemInventoryTest, AStaleCardTapIsIgnored) {
    UIEquipItemInventory& grid = OpenGrid(3);
    int taps = 0;
    grid.Setup(grid.GetEquipItemDatas(), [&taps](int) { ++taps; }, true);
    UIEquipItem& card = *grid.Card(0);
    Profile().RemoveEquipmentItem(*Profile().GetEquipmentItem(card.m_InventoryID));
    card.OnClick();
    EXPECT_EQ(taps, 0);
    EXPECT_TRUE(Logged("which is gone"));
    EXPECT_EQ(grid.GetUIItem(-5), nullptr);
}

}  // namespace
}  // namespace quintet
