/*
 * Checks the hero page's rows against the player's profile: their order, what they show for
 * pieces, price and maximum level, the class filter, and the level-up and unlock buttons. The
 * tests write records through the fixture, open the page, then read the widgets directly or tap
 * them by path. Where a record changes while the page is open, the test triggers an event or
 * advances the driver before it reads the widgets again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/GameData.h"
#include "host/text/UpperCase.h"
#include "host/ui/Button.h"
#include "host/ui/Dropdown.h"
#include "host/ui/Graphic.h"
#include "ui/tabs/heroes/HeroScreensFixture.h"
#include "ui/tabs/heroes/UIButtonClass.h"
#include "ui/tabs/heroes/UIHeroInfo.h"
#include "ui/widgets/UIProgressBar.h"

namespace quintet {
namespace {

using test::Shown;

using test::HeroScreensTest;

// Walks the content's children in sibling order, so the result is the order the player sees and
// not the order of the pool. Inactive rows and children without a UIHeroInfo are left out.
std::vector<std::pair<int, Class>> ShownRows(const UIPanelHero& panel) {
    std::vector<std::pair<int, Class>> rows;
    for (host::Transform* child : panel.m_UIHeroInfoContent->children()) {
        const auto* row = child->gameObject().GetComponent<UIHeroInfo>();
        if (row != nullptr && child->gameObject().activeSelf()) rows.emplace_back(row->m_ID, row->m_Class);
    }
    return rows;
}

// Searches the pool, whose order does not matter here, for an active row; a hero whose row is
// hidden by the chosen class is not found. The row still belongs to the panel. Tests that keep the
// reference across an event rely on the refresh reusing the same row for that hero.
UIHeroInfo& RowOf(const UIPanelHero& panel, int id, Class classType) {
    for (UIHeroInfo* row : panel.m_UIHeroPools)
        if (row->m_ID == id && row->m_Class == classType && row->gameObject().activeSelf()) return *row;
    // Throwing ends the test at the lookup, where returning a reference leaves no way to say that
    // nothing matched.
    throw std::runtime_error("no row");
}

// The profile puts heroes in each group the order knows. Warrior 1 and ranger 1 hold slots 1 and
// 2, so level 30 does not lift the ranger over level 9. Among the other owned heroes priest 1 at
// level 2 comes before the three with id 2 at level 5, which fall back to class order. Ranger 3
// with three pieces and priest 4 with two follow.
TEST_F(HeroScreensTest, RowsRunLineUpBySlotThenOwnedByLevelThenPieceHoldersThenTheRestByIdAndClass) {
    PlayerProfile& profile = Profile();
    Hero(1, Class::WARRIOR).lv = 9;                    // slot 1 already
    Owned(1, Class::RANGER, 30);
    profile.SetLineup(2, 1, Class::RANGER, false);      // slot 2, higher level: still second
    Owned(2, Class::MAGE, 5);
    Owned(1, Class::PRIEST, 2);
    Owned(2, Class::WARRIOR, 5);                        // same level as mage 2, lower class
    Owned(2, Class::RANGER, 5);                         // same id and level in a second class
    profile.AddHeroPiece(4, Class::PRIEST, 2);
    profile.AddHeroPiece(3, Class::RANGER, 3);
    UIPanelHero& panel = OpenPage();

    std::vector<std::pair<int, Class>> expected = {
        {1, Class::WARRIOR}, {1, Class::RANGER}, {1, Class::PRIEST}, {2, Class::WARRIOR}, {2, Class::RANGER},
        {2, Class::MAGE}, {3, Class::RANGER}, {4, Class::PRIEST}};
    // The heroes without a record or pieces, by id then class.
    std::vector<std::pair<int, Class>> rest;
    // Class::NONE asks for the list without a class filter; whatever is not among the eight rows
    // named above goes to rest.
    for (const HeroDataConfig* config : *GameData::m_Instance->GetHeroDataConfigList(Class::NONE))
        if (std::find(expected.begin(), expected.end(), std::make_pair(config->id, config->classType)) == expected.end())
            rest.emplace_back(config->id, config->classType);
    // Sorting here by id and numeric class keeps the expectation independent of the order in which
    // the configs are stored.
    std::sort(rest.begin(), rest.end(), [](const auto& a, const auto& b) {
        return std::make_pair(a.first, static_cast<int>(a.second)) < std::make_pair(b.first, static_cast<int>(b.second));
    });
    expected.insert(expected.end(), rest.begin(), rest.end());
    // Comparing whole vectors also catches a missing, extra or repeated row, not just a wrong
    // order.
    EXPECT_EQ(ShownRows(panel), expected);

    // A sort comparer must answer false for an element compared with itself, or std::sort has
    // undefined behaviour. The profile above has line-up, owned, piece-holding and empty heroes,
    // so each kind is tried.
    for (const HeroDataConfig* config : *GameData::m_Instance->GetHeroDataConfigList(Class::NONE))
        EXPECT_FALSE(UIPanelHero::sortingHeroComparer(&profile, *config, *config)) << config->name;
}

TEST_F(HeroScreensTest, RowsShowPiecesFreeLevelsPricesAndTheMaxPanel) {
    SetGold(BigNumber(0));
    Profile().AddHeroPiece(2, Class::RANGER, 5);
    UIPanelHero& panel = OpenPage();
    panel.OnSelectClass(Class::RANGER);

    // Without a record the row has no hero data: it counts 0 of the 5 pieces needed and stays
    // locked, with neither button shown.
    UIHeroInfo& none = RowOf(panel, 3, Class::RANGER);
    EXPECT_EQ(none.m_HeroData, nullptr);
    EXPECT_EQ(none.m_UIProgressUnlockPiece->m_TextProgress->text, "0/5");
    EXPECT_TRUE(Shown(none.m_PanelLock));
    EXPECT_FALSE(Shown(&none.m_ButtonUnlock->gameObject()));
    EXPECT_FALSE(Shown(&none.m_ButtonUpgrade->gameObject()));
    // At exactly five pieces the lock gives way to the unlock button.
    UIHeroInfo& five = RowOf(panel, 2, Class::RANGER);
    EXPECT_FALSE(Shown(five.m_PanelLock));
    EXPECT_TRUE(Shown(&five.m_ButtonUnlock->gameObject()));

    panel.OnSelectClass(Class::WARRIOR);
    UIHeroInfo& first = RowOf(panel, 1, Class::WARRIOR);
    EXPECT_EQ(first.m_TextUpgradePrice->text, GameData::m_Instance->GetGameTextByID(69));
    EXPECT_TRUE(first.m_ButtonUpgrade->interactable);  // free needs no gold

    // Writing lv straight into the record tells nobody, so the event has to follow before the row
    // is read.
    Hero(1, Class::WARRIOR).lv = 4;
    EventManager::TriggerEvent(Messages::UpdateHero);
    const BigNumber price = Hero(1, Class::WARRIOR).GetUpgradePrice();
    ASSERT_GT(price, BigNumber(0));
    EXPECT_EQ(first.m_TextUpgradePrice->text, price.ToString3());
    EXPECT_FALSE(first.m_ButtonUpgrade->interactable);  // shown, not payable, in red
    EXPECT_EQ(first.m_TextUpgradePrice->color, (host::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    // Exactly the price must be enough. The test sends no event of its own here, just lets 0.6 s
    // pass for the row to pick up the new gold.
    SetGold(price);
    driver.Advance(0.6);
    EXPECT_TRUE(first.m_ButtonUpgrade->interactable);
    EXPECT_EQ(first.m_TextUpgradePrice->color, host::Color::White());

    Hero(1, Class::WARRIOR).lv = Hero(1, Class::WARRIOR).GetMaxLevel();
    EventManager::TriggerEvent(Messages::UpdateHero);
    EXPECT_TRUE(Shown(first.m_PanelMax));
    EXPECT_FALSE(Shown(&first.m_ButtonUpgrade->gameObject()));
}

// Switching the page off and on twice would pile up options if each activation added its five to
// the old ones. The list is hidden for a new player and appears once pw is 5 and LevelUp is
// triggered.
TEST_F(HeroScreensTest, TheClassListHoldsFiveOptionsAfterReopeningAndAppearsPastLevelFour) {
    UIPanelHero& panel = OpenPage();
    host::Dropdown& dropdown = *panel.m_SelectMapDropDown;
    EXPECT_FALSE(dropdown.gameObject().activeSelf());
    page->SetActive(false);
    page->SetActive(true);
    page->SetActive(false);
    page->SetActive(true);
    ASSERT_EQ(dropdown.options.size(), 5u);
    EXPECT_EQ(dropdown.options[1], host::ToUpperInvariant(GameData::m_Instance->GetGameTextByID(7)));
    Profile().pw = 5;
    EventManager::TriggerEvent(Messages::LevelUp);
    EXPECT_TRUE(dropdown.gameObject().activeSelf());
    // Dropdown value 3 picks the mages, whose button has index 2: the dropdown's values run one
    // ahead of the button array.
    dropdown.SetValue(3);
    for (const auto& [id, classType] : ShownRows(panel)) EXPECT_EQ(classType, Class::MAGE);
    EXPECT_FALSE(panel.m_ButtonClasses[2]->m_Button->interactable);  // the chosen class looks pressed
}

TEST_F(HeroScreensTest, AClassDotShowsWithinASecondOfFivePieces) {
    OpenPage();
    UIPanelHero& panel = *page->GetComponent<UIPanelHero>();
    // Time passes first with no pieces, so the dot is known to be off before the pieces arrive
    // rather than merely not yet checked.
    driver.Advance(1.2);
    EXPECT_FALSE(Shown(panel.m_NotifyNodes[2]));
    Profile().AddHeroPiece(3, Class::MAGE, 5);
    driver.Advance(1.0);
    EXPECT_TRUE(Shown(panel.m_NotifyNodes[2]));
    EXPECT_FALSE(Shown(panel.m_NotifyNodes[1]));
}

TEST_F(HeroScreensTest, ALevelUpTappedTwiceAFrameApartIsPaidOnceAndSavedWithItsPrice) {
    Hero(1, Class::WARRIOR).lv = 4;
    const BigNumber price = Hero(1, Class::WARRIOR).GetUpgradePrice();
    // The gold covers one level and no more, so the level and the remaining gold together show
    // that a single purchase went through.
    SetGold(price);
    UIPanelHero& panel = OpenPage();
    panel.OnSelectClass(Class::WARRIOR);
    driver.Advance(0.6);

    DoubleClick("Hero/m_HeroRows/#0/m_ButtonUpgrade");
    EXPECT_EQ(Hero(1, Class::WARRIOR).lv, 5);
    EXPECT_EQ(Profile().GetGold(), BigNumber(0));
    const auto saved = nlohmann::json::parse(SavedText());
    bool found = false;
    // The flag stays false when the hero is absent from the save, and takes the result of the
    // level check when it is there.
    for (const auto& hero : saved["scpd"])
        if (hero["cid"] == 1 && hero["clt"] == 1) found = hero["lv"] == 5;
    EXPECT_TRUE(found) << SavedText().substr(0, 400);
    // The amount is saved as a string; parsing it back compares the value and not its formatting.
    EXPECT_EQ(BigNumber(saved["igc"].get<std::string>()), BigNumber(0));
}

TEST_F(HeroScreensTest, AnUnlockTappedTwiceTakesFivePiecesOnceAndShowsTheShowcaseOnce) {
    Profile().AddHeroPiece(2, Class::WARRIOR, 5);
    UIPanelHero& panel = OpenPage();
    panel.OnSelectClass(Class::WARRIOR);
    driver.Advance(0.6);
    // Row #1 is warrior 2, as warrior 1 stands in the line-up and comes first. A repeated unlock
    // would show up in the second assertion on the popups: one open popup means that the second
    // tap added none.
    DoubleClick("Hero/m_HeroRows/#1/m_ButtonUnlock");
    EXPECT_TRUE(Hero(2, Class::WARRIOR).IsUnlocked());
    EXPECT_EQ(Hero(2, Class::WARRIOR).p, 0);
    EXPECT_TRUE(manager->HasCurrentPopup(UIID::POPUP_UNLOCK_NEW_HERO));
    EXPECT_EQ(manager->currentOpenedPopup.size(), 1u);
}

}  // namespace
}  // namespace quintet
