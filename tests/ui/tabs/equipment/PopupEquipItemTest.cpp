/*
 * Drives the equipment popup through its two entry points, SetupShowItem for viewing an item and
 * SetupForEquip for a hero's slot, and checks which panels, buttons and colours each leaves
 * behind. The tests build items and heroes in the fixture's profile first, then set up the popup,
 * then act by driver taps or by calling OnEquip and OnUnEquip directly. The direct calls skip the
 * buttons, so they show that the handlers make their own checks. Results are read from the popup's
 * fields, from the profile records that it changes and from the count of UpdateHero messages.
 */
#include <gtest/gtest.h>

#include "core/Messages.h"
#include "host/ui/Button.h"
#include "host/ui/Graphic.h"
#include "ui/tabs/equipment/EquipmentScreensFixture.h"
#include "ui/tabs/equipment/PopupEquipItem.h"
#include "ui/tabs/equipment/UIEquipItemInventory.h"
#include "ui/widgets/UIEquipItem.h"

namespace quintet {
namespace {

class PopupEquipItemTest : public test::EquipmentScreensTest {
protected:
    PopupEquipItem& Popup() { return Screen<PopupEquipItem>(UIID::POPUP_EQUIP_ITEM); }
    // A null pointer counts as hidden, so a positive check also proves that the field is set. Only
    // the object's own active flag is read.
    bool Shown(const host::GameObject* object) const { return object != nullptr && object->activeSelf(); }
    bool Shown(const host::Button* button) const { return button != nullptr && button->gameObject().activeSelf(); }
};

TEST_F(PopupEquipItemTest, LevelBonusesLightByLevelAndTheMaxRankShowsTheStamp) {
    PopupEquipItem& popup = Popup();
    const host::Color lit = popup.m_BonusStatusColors.at(1);
    struct Case { int level; int lit; };
    // The thresholds are inclusive: level 4 lights none, 5 lights the first text, 10 the first two
    // and 15 all three. The same popup is set up again for each case, so lights left over from an
    // earlier item would show up in the count.
    for (const Case c : {Case{4, 0}, Case{5, 1}, Case{10, 2}, Case{15, 3}}) {
        popup.SetupShowItem(&AddItem(EquipmentType::WEAPON, Class::WARRIOR, Race::HUMAN, c.level));
        // Each comparison yields 0 or 1, so the sum is the number of lit texts.
        const int count = (popup.m_TextBonusLevel5->color == lit) + (popup.m_TextBonusLevel10->color == lit) +
                          (popup.m_TextBonusLevel15->color == lit);
        EXPECT_EQ(count, c.lit) << "level " << c.level;
        EXPECT_TRUE(Shown(popup.m_ButtonEnhance));
        EXPECT_FALSE(Shown(popup.m_MaxStamp));
    }
    // Rank 5 at level 0 shows that the stamp depends on the rank and not on the level.
    popup.SetupShowItem(&AddItem(EquipmentType::WEAPON, Class::WARRIOR, Race::HUMAN, 0, 5));
    EXPECT_FALSE(Shown(popup.m_ButtonEnhance));
    EXPECT_TRUE(Shown(popup.m_MaxStamp));
}

TEST_F(PopupEquipItemTest, AnEmptySlotThenAFilledOneAndTheRaceColourOfShowMode) {
    HeroProfileData& hero = Warrior();
    // The helmet gets the race of the hero's own configuration, so the race bonus must match in
    // equip mode whatever that race is.
    const Race heroRace = GameData::m_Instance->GetHeroDataConfig(hero.cid, hero.clt)->race;
    EquipItemData& worn = AddItem(EquipmentType::HELMET, Class::WARRIOR, heroRace);
    // The helmet is put on before the popup is set up, so SetupForEquip must find it worn and
    // offer to take it off.
    Profile().EquipItem(worn.iv, worn.et, hero);
    PopupEquipItem& popup = Popup();

    popup.SetupForEquip(nullptr, EquipmentType::WEAPON, Class::WARRIOR, &hero);
    EXPECT_TRUE(Shown(popup.m_PanelEquipItemEmpty));
    EXPECT_FALSE(Shown(popup.m_PanelEquipItemInfo));
    for (const host::Button* button : {popup.m_ButtonEquip, popup.m_ButtonUnEquip, popup.m_ButtonEnhance, popup.m_ButtonUpgrade})
        EXPECT_FALSE(Shown(button));

    popup.SetupForEquip(&worn, EquipmentType::HELMET, Class::WARRIOR, &hero);
    EXPECT_FALSE(Shown(popup.m_PanelEquipItemEmpty));
    EXPECT_TRUE(Shown(popup.m_PanelEquipItemInfo));
    EXPECT_TRUE(Shown(popup.m_ButtonUnEquip));
    EXPECT_FALSE(Shown(popup.m_ButtonEquip));
    EXPECT_EQ(popup.m_TextBonusRace->color, popup.m_BonusStatusColors.at(1));

    // The same helmet is now shown without a hero to compare with, so its race bonus goes from
    // colour 1 back to colour 0 and neither equip button appears, although the helmet is still
    // worn.
    popup.SetupShowItem(&worn);
    EXPECT_EQ(popup.m_TextBonusRace->color, popup.m_BonusStatusColors.at(0));
    EXPECT_FALSE(Shown(popup.m_ButtonEquip));
    EXPECT_FALSE(Shown(popup.m_ButtonUnEquip));
}

// The player's road: an empty slot, a grid item tapped, equipped, taken off; late and forced taps
// change nothing more.
TEST_F(PopupEquipItemTest, AGridTapShowsTheItemAndEquipTurnsIntoUnequipOnce) {
    HeroProfileData& hero = Warrior();
    EquipItemData& weapon = AddItem(EquipmentType::WEAPON, Class::WARRIOR);
    AddItem(EquipmentType::WEAPON, Class::MAGE);
    AddItem(EquipmentType::HELMET, Class::WARRIOR);
    PopupEquipItem& popup = Popup();
    popup.SetupForEquip(nullptr, EquipmentType::WEAPON, Class::WARRIOR, &hero);
    Show(popup);
    ASSERT_EQ(popup.m_UIEquipItemInventory->GetActiveEquipItemDatas().size(), 1u);  // the slot's type and class only

    Click("PopupEquipItem/m_Grid/Scroll/Content/#0");
    EXPECT_EQ(popup.Item(), &weapon);
    ASSERT_TRUE(Shown(popup.m_ButtonEquip));
    // Listening starts after the setup, so the counts below cover the equip and unequip steps
    // alone.
    m_Messages->Listen({Messages::UpdateHero});
    driver->Click("PopupEquipItem/m_ButtonEquip");
    driver->Frames(1);
    // The second tap lands one frame after the first, when the button may already be gone. If it
    // were handled too, the message count would be 2 instead of 1, or the weapon would be off
    // again.
    driver->ForceClick("PopupEquipItem/m_ButtonEquip");
    driver->Advance(0.2);
    EXPECT_TRUE(weapon.IsUsing());
    EXPECT_EQ(hero.iw, weapon.iv);
    EXPECT_EQ(m_Messages->Count(Messages::UpdateHero), 1);
    EXPECT_TRUE(Shown(popup.m_ButtonUnEquip));
    EXPECT_FALSE(Shown(popup.m_ButtonEquip));
    popup.OnEquip();  // a stale tap on an item already worn
    EXPECT_EQ(m_Messages->Count(Messages::UpdateHero), 1);

    driver->Click("PopupEquipItem/m_ButtonUnEquip");
    driver->Frames(1);
    driver->ForceClick("PopupEquipItem/m_ButtonUnEquip");
    driver->Advance(0.2);
    EXPECT_FALSE(weapon.IsUsing());
    EXPECT_EQ(hero.iw, 0);
    EXPECT_EQ(m_Messages->Count(Messages::UpdateHero), 2);
    EXPECT_TRUE(Shown(popup.m_ButtonEquip));
}

TEST_F(PopupEquipItemTest, EquipRefusesWhatDoesNotFitTheSlotOrTheHero) {
    HeroProfileData& hero = Warrior();
    EquipItemData& mage = AddItem(EquipmentType::WEAPON, Class::MAGE);
    PopupEquipItem& popup = Popup();
    // The setup accepts an item of the wrong class, and the refusal comes from OnEquip.
    popup.SetupForEquip(&mage, EquipmentType::WEAPON, Class::WARRIOR, &hero);
    popup.OnEquip();
    EXPECT_FALSE(mage.IsUsing());
    EquipItemData& helmet = AddItem(EquipmentType::HELMET, Class::WARRIOR);
    popup.SetupForEquip(&helmet, EquipmentType::HELMET, Class::WARRIOR, &hero);
    // This helmet fits the slot and the class, and the hero changes only after the setup. OnEquip
    // must therefore look at the hero's state at the moment of the tap.
    hero.ul = 0;
    popup.OnEquip();
    EXPECT_FALSE(helmet.IsUsing());
    popup.OnUnEquip();  // worn by nobody
    EXPECT_EQ(hero.ih, 0);
}

TEST_F(PopupEquipItemTest, ACardOfAConfigurationOnlyPassesNoItem) {
    PopupEquipItem& popup = Popup();
    // Starts as a real item, so the null at the end proves that the callback ran and was given
    // null.
    EquipItemData* passed = &AddItem(EquipmentType::BOOTS, Class::RANGER);
    const EquipItemConfigData& config = Config(EquipmentType::BOOTS, Class::RANGER);
    popup.m_UIEquipItem->Setup(0, config.id, EquipmentType::BOOTS, 3, 2, Race::ELF, config.rarity, config.classType,
                               [&passed](EquipItemData* item) { passed = item; });
    popup.m_UIEquipItem->OnClick();
    EXPECT_EQ(passed, nullptr);
}

}  // namespace
}  // namespace quintet
