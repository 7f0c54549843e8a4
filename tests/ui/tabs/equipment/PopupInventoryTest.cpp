/*
 * Opens the inventory popup through the InventoryScreens interface and checks its three tabs:
 * equipment, hero pieces and miscellaneous items. What a tab shows is compared with the profile's
 * own lists, so the expected rows follow the player's data. Data added while the popup is open
 * reaches the equipment tab through the UpdateEquipment event, which also clears its filters.
 * Tests that change the profile before opening rely on the tabs reading it then.
 */
#include <gtest/gtest.h>

#include "host/ui/Button.h"
#include "ui/tabs/equipment/EquipmentScreensFixture.h"
#include "ui/faces/InventoryScreens.h"
#include "ui/tabs/equipment/PopupEquipItem.h"
#include "ui/tabs/equipment/PopupInventory.h"
#include "ui/tabs/equipment/UIPanelEquipInventory.h"
#include "ui/tabs/equipment/UIPanelHeroPiece.h"
#include "ui/tabs/equipment/UIPanelMisc.h"

namespace quintet {
namespace {

class PopupInventoryTest : public test::EquipmentScreensTest {
protected:
    // Through the face the HUD and the achievements call.
    PopupInventory& Open() {
        InventoryScreens* face = host::Seam<InventoryScreens>::Current();
        EXPECT_NE(face, nullptr);
        face->OpenInventory();
        // Lets the opening run for 0.3 seconds before the popup is looked up and tapped.
        driver->Advance(0.3);
        return Screen<PopupInventory>(UIID::POPUP_INVENTORY);
    }
    template <class Row>
    static int ShownRows(const MiniPool<Row>& pool) {
        // Counts only active rows, because a pool can hold more rows than are on display.
        int shown = 0;
        for (const Row* row : pool) shown += row->gameObject().activeSelf();
        return shown;
    }
};

TEST_F(PopupInventoryTest, TheTabsSwitchPanelsAndTheEquipmentOpensInShowMode) {
    PopupInventory& inventory = Open();
    EXPECT_TRUE(Manager().HasCurrentPopup(UIID::POPUP_INVENTORY));
    EXPECT_EQ(inventory.State(), InventoryState::EQUIP_ITEM);
    EXPECT_TRUE(inventory.m_UIPanelEquipItem->m_TextEmpty->activeSelf());  // nothing owned yet
    // The button of the open tab cannot be tapped. It becomes clickable again once another tab is
    // chosen, as checked further down.
    EXPECT_FALSE(driver->IsClickable("PopupInventory/m_ButtonEquipItem"));

    EquipItemData& item = AddItem(EquipmentType::ARMOR, Class::PRIEST);
    Profile().IncreaseUpgradeItemTime();
    EventManager::TriggerEvent(Messages::UpdateEquipment);  // refreshes while shown or hidden
    EXPECT_FALSE(inventory.m_UIPanelEquipItem->m_TextEmpty->activeSelf());
    EXPECT_EQ(inventory.m_UIPanelEquipItem->ShownCards(), 1);
    Click("PopupInventory/Equip/Scroll/Content/#0");
    driver->Advance(0.3);
    auto& popup = Screen<PopupEquipItem>(UIID::POPUP_EQUIP_ITEM);
    EXPECT_TRUE(Manager().HasCurrentPopup(UIID::POPUP_EQUIP_ITEM));
    // A card tapped in the inventory has no hero slot behind it, so the item popup opens for
    // viewing only.
    EXPECT_EQ(popup.Mode(), EquipmentState::SHOW);
    EXPECT_EQ(popup.Item(), &item);
    // The item popup lies on top of the inventory and has to go before the tab buttons are tapped.
    Manager().CloseCurrentPopup();
    driver->Advance(0.3);

    Click("PopupInventory/m_ButtonHeroPiece");
    EXPECT_EQ(inventory.State(), InventoryState::HERO_PIECE);
    EXPECT_TRUE(inventory.m_UIPanelHeroPiece->gameObject().activeSelf());
    EXPECT_FALSE(inventory.m_UIPanelEquipItem->gameObject().activeSelf());
    EXPECT_TRUE(driver->IsClickable("PopupInventory/m_ButtonEquipItem"));
    const std::vector<HeroProfileData*> heroes = Profile().GetAllHeroProfiles();
    // Must hold before the loop, which uses each hero's index to reach a row. The rows keep the
    // order of GetAllHeroProfiles.
    ASSERT_EQ(ShownRows(inventory.m_UIPanelHeroPiece->m_UIHeroPieces), static_cast<int>(heroes.size()));
    for (std::size_t i = 0; i < heroes.size(); ++i)
        EXPECT_EQ(inventory.m_UIPanelHeroPiece->m_UIHeroPieces[i]->m_HeroData, heroes[i]);
}

TEST_F(PopupInventoryTest, TheMiscTabOmitsWhatThePlayerHasNoneOf) {
    PlayerProfile& profile = Profile();
    // Adding the negative of the current amount leaves exactly zero: with 3 spins left it adds -3.
    profile.AddRemainingSpinTime(-profile.GetRemainingSpinTime());
    profile.ConsumeEssence(profile.GetEssence(), false);
    // Twelve essence keeps the list from being empty, which the call to back() below depends on.
    profile.AddEssence(12, false);
    PopupInventory& inventory = Open();
    Click("PopupInventory/m_ButtonMisc");
    const std::vector<ItemPackage> misc = profile.GetAllMisc();
    EXPECT_EQ(ShownRows(inventory.m_UIPanelMisc->m_UIItems), static_cast<int>(misc.size()));
    for (const ItemPackage& package : misc) EXPECT_NE(package.item, Item::SPIN_TICKET);
    EXPECT_EQ(misc.back().item, Item::ESSENCE);
}

TEST_F(PopupInventoryTest, FiltersOfTheEquipmentTabResetOnARefresh) {
    AddItem(EquipmentType::WEAPON, Class::WARRIOR, Race::ORC);
    AddItem(EquipmentType::WEAPON, Class::MAGE, Race::HUMAN);
    PopupInventory& inventory = Open();
    UIPanelEquipInventory& panel = *inventory.m_UIPanelEquipItem;
    // The filters combine. This one leaves the mage's weapon, Races1 keeps it because it is human,
    // and Races4 then replaces the human filter with orc, which no mage item meets, so no card is
    // left.
    Click("PopupInventory/Equip/Classes/Classes3");
    EXPECT_EQ(panel.ShownCards(), 1);
    Click("PopupInventory/Equip/Races/Races1");
    EXPECT_EQ(panel.ShownCards(), 1);
    Click("PopupInventory/Equip/Races/Races4");
    EXPECT_EQ(panel.ShownCards(), 0);
    EXPECT_FALSE(panel.m_TextEmpty->activeSelf());  // the class has items; the race filter hides them
    // The refresh drops both filters at once, so the two weapons are back without another tap.
    EventManager::TriggerEvent(Messages::UpdateEquipment);
    EXPECT_EQ(panel.SelectedClass(), Class::NONE);
    EXPECT_EQ(panel.ShownCards(), 2);
}

}  // namespace
}  // namespace quintet
