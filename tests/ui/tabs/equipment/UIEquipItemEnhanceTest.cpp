/*
 * Tests the fuse mode of the equipment popup, where chosen items are used up to raise another
 * item's rank. A test adds the target and its fodder to the profile, opens the popup for the
 * target and enters the mode with the enhance button. Choices then come from card taps, direct
 * OnSelectItem calls or auto-select, and they add to TotalFuseValue, which is compared with
 * UpgradeCost. A fuse removes the fodder, raises the rank, keeps the surplus and saves, so the
 * last checks read the profile and the saved text.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "host/ui/Button.h"
#include "ui/tabs/equipment/EquipmentScreensFixture.h"
#include "ui/tabs/equipment/PopupEquipItem.h"
#include "ui/tabs/equipment/UIEquipItemEnhance.h"
#include "ui/tabs/equipment/UIEquipItemInventory.h"

namespace quintet {
namespace {

class UIEquipItemEnhanceTest : public test::EquipmentScreensTest {
protected:
    // The popup in its fuse state for the item, shown.
    UIEquipItemEnhance& OpenFuse(EquipItemData& item) {
        PopupEquipItem& popup = Screen<PopupEquipItem>(UIID::POPUP_EQUIP_ITEM);
        popup.SetupShowItem(&item);
        Show(popup);
        Click("PopupEquipItem/m_ButtonEnhance");
        return *popup.m_UIEquipItemEnhance;
    }
    // Reads the value from the game data instead of a literal, so the tests follow the configured
    // numbers.
    int Value(const EquipItemData& item) const {
        return GameData::m_Instance->GetFuseValue(item.GetRarity(), item.r, item.l);
    }
    // The pointers refer to the profile's own records. They must not be used after a fuse has
    // removed those items.
    std::vector<EquipItemData*> Fodder(int count, int level = 0) {
        std::vector<EquipItemData*> items;
        for (int i = 0; i < count; ++i) items.push_back(&AddItem(EquipmentType::HELMET, Class::MAGE, Race::ELF, level));
        return items;
    }
};

TEST_F(UIEquipItemEnhanceTest, TheSurplusCountsAndASecondTapUnchooses) {
    EquipItemData& item = AddItem(EquipmentType::WEAPON, Class::WARRIOR);
    item.p = 7;
    EquipItemData& fodder = *Fodder(1).front();
    UIEquipItemEnhance& fuse = OpenFuse(item);
    EXPECT_EQ(fuse.TotalFuseValue(), 7);
    EXPECT_GT(fuse.UpgradeCost(), 7);
    // The surplus of 7 alone is below the cost, so there is nothing to fuse yet.
    EXPECT_FALSE(driver->IsClickable("PopupEquipItem/m_ButtonFuse"));
    Click("PopupEquipItem/m_Grid/Scroll/Content/#0");
    EXPECT_EQ(fuse.TotalFuseValue(), 7 + Value(fodder));
    EXPECT_TRUE(fuse.m_UIEquipItemInventory->GetUIItem(fodder.iv)->m_SelectedTicker->activeSelf());
    Click("PopupEquipItem/m_Grid/Scroll/Content/#0");
    EXPECT_EQ(fuse.TotalFuseValue(), 7);
    EXPECT_FALSE(fuse.m_UIEquipItemInventory->GetUIItem(fodder.iv)->m_SelectedTicker->activeSelf());
}

TEST_F(UIEquipItemEnhanceTest, AtMostAHundredItemsAreChosen) {
    EquipItemData& item = AddItem(EquipmentType::WEAPON, Class::WARRIOR, Race::HUMAN, 0, 1, Rarity::LEGEND);
    const std::vector<EquipItemData*> fodder = Fodder(101);
    UIEquipItemEnhance& fuse = OpenFuse(item);
    // Chooses by id and not by tapping, because the grid builds its cards over time and most of
    // the 101 would not exist yet. The last call must be ignored.
    for (EquipItemData* one : fodder) fuse.OnSelectItem(one->iv);
    EXPECT_EQ(fuse.GetTotalAddItem(), 100);
}

TEST_F(UIEquipItemEnhanceTest, AutoSelectTakesTheWeakestJustEnoughOrEverything) {
    EquipItemData& item = AddItem(EquipmentType::WEAPON, Class::WARRIOR);
    const std::vector<EquipItemData*> weak = Fodder(2);
    UIEquipItemEnhance& fuse = OpenFuse(item);
    // Makes sure that the two weak items cannot reach the cost, so auto-select has to take
    // everything there is.
    ASSERT_LT(2 * Value(*weak[0]), fuse.UpgradeCost());
    Click("PopupEquipItem/m_ButtonAutoSelect");
    EXPECT_EQ(fuse.GetTotalAddItem(), 2);

    const std::vector<EquipItemData*> strong = Fodder(40, 6);
    fuse.Setup(item.iv, item.id, item.et);
    // Gives the grid time to finish: of 42 cards, 21 exist at the start and the rest follow every
    // tenth of a second, about 2.1 seconds in all.
    driver->Advance(5);
    fuse.OnAutoSelect();
    const int cost = fuse.UpgradeCost();
    const std::vector<int>& chosen = fuse.SelectedItems();
    // The weakest first (the end of the shown order), and one item fewer would fall short.
    EXPECT_GE(fuse.TotalFuseValue(), cost);
    // Together with the check above, this shows that the choice stops at the first sufficient
    // item. If the cost were 100, the weak items 5 each and the strong ones 30, it would take both
    // weak and three strong for exactly 100, as two strong reach only 70.
    EXPECT_LT(fuse.TotalFuseValue() - Value(*strong[0]), cost);
    for (const EquipItemData* one : weak) EXPECT_NE(std::find(chosen.begin(), chosen.end(), one->iv), chosen.end());
    EXPECT_EQ(fuse.m_UIEquipItemInventory->FirstGenerate(), fuse.GetTotalAddItem());
    EXPECT_TRUE(driver->IsClickable("PopupEquipItem/m_ButtonFuse"));
}

TEST_F(UIEquipItemEnhanceTest, AFuseRemovesTheFodderBeforeTheSaveAndRanksUpOnce) {
    EquipItemData& item = AddItem(EquipmentType::BOOTS, Class::WARRIOR, Race::HUMAN, 0, 3);
    const int itemID = item.iv;
    const std::vector<EquipItemData*> fodder = Fodder(60, 8);
    // The ids are copied now because the fodder records are gone after the fuse.
    std::vector<int> fodderIDs;
    for (const EquipItemData* one : fodder) fodderIDs.push_back(one->iv);
    UIEquipItemEnhance& fuse = OpenFuse(item);
    for (int id : fodderIDs) fuse.OnSelectItem(id);
    const int total = fuse.TotalFuseValue();
    const int cost = fuse.UpgradeCost();
    ASSERT_GE(total, 3 * cost);  // enough for three ranks at this rank's cost, capped at five
    driver->Click("PopupEquipItem/m_ButtonFuse");
    driver->Frames(1);
    driver->ForceClick("PopupEquipItem/m_ButtonFuse");
    driver->Advance(0.2);
    fuse.OnEnhance();  // a stale tap after the fuse: nothing chosen any more

    EXPECT_EQ(item.r, 5);
    // The item starts at rank 3 and the cap is 5, so only two ranks are paid for, although the
    // value would cover three. The rest stays as surplus.
    EXPECT_EQ(item.p, total - 2 * cost);
    for (int id : fodderIDs) EXPECT_EQ(Profile().GetEquipmentItem(id), nullptr);
    // Each target is reported once per fuse, not once per rank gained. Boots report under
    // ENHANCE_WING.
    EXPECT_EQ(m_Recorder.Count(MissionTargetID::ENHANCE_WING), 1);
    EXPECT_EQ(m_Recorder.Count(MissionTargetID::ENHANCE_ITEM), 1);
    EXPECT_EQ(m_Recorder.Count(MissionTargetID::BOOTS_RANK), 1);
    // Parsing and dumping again gives compact text without spaces, which the search pattern relies
    // on. The trailing comma keeps id 12 from matching 123.
    const nlohmann::json saved = nlohmann::json::parse(SavedText());
    const std::string text = saved.dump();
    for (int id : fodderIDs) EXPECT_EQ(text.find("\"iv\":" + std::to_string(id) + ","), std::string::npos) << id;
    // The surviving item is found with the same pattern, so the misses above are not caused by a
    // pattern that never matches.
    EXPECT_NE(text.find("\"iv\":" + std::to_string(itemID) + ","), std::string::npos);
}

TEST_F(UIEquipItemEnhanceTest, AFuseOfAnItemWornMeanwhileDoesNothing) {
    HeroProfileData& hero = Warrior();
    EquipItemData& item = AddItem(EquipmentType::WEAPON, Class::WARRIOR);
    EquipItemData& fodder = AddItem(EquipmentType::HELMET, Class::WARRIOR, Race::HUMAN, 15, 1, Rarity::LEGEND);
    UIEquipItemEnhance& fuse = OpenFuse(item);
    fuse.OnSelectItem(fodder.iv);
    // The value is sufficient, so the refusal below can only come from the fodder being worn.
    ASSERT_GE(fuse.TotalFuseValue(), fuse.UpgradeCost());
    Profile().EquipItem(fodder.iv, fodder.et, hero);
    // The item was free when it was chosen. The fuse must check again at the tap, or it would
    // destroy equipment that a hero is wearing.
    fuse.OnEnhance();
    EXPECT_EQ(item.r, 1);
    EXPECT_NE(Profile().GetEquipmentItem(fodder.iv), nullptr);
}

}  // namespace
}  // namespace quintet
