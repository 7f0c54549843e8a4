/*
 * Tests the hero popups: the details, the rank-up and the showcase for a newly unlocked hero. A
 * test prepares a hero record or its pieces, opens a popup through its static Open or a button,
 * and advances the driver so that the screen is ready. It then taps and compares texts, buttons
 * and the displayed model with the record and the configuration. Records changed while a popup is
 * open need an UpdateHero event before the popup shows them. Double taps run with exactly enough
 * currency, so a second payment would show in the balance.
 */
#include <gtest/gtest.h>

#include "battle/units/Hero.h"
#include "battle/units/IngameEntityManager.h"
#include "data/GameData.h"
#include "host/physics/Collider2D.h"
#include "host/text/FloatText.h"
#include "host/text/UpperCase.h"
#include "host/ui/Button.h"
#include "host/ui/Graphic.h"
#include "ui/tabs/equipment/PopupEquipItem.h"
#include "ui/tabs/heroes/HeroScreensFixture.h"
#include "ui/tabs/heroes/HeroStatText.h"
#include "ui/tabs/heroes/PopupHeroInfo.h"
#include "ui/tabs/heroes/PopupHeroRankUp.h"
#include "ui/tabs/heroes/PopupUnlockNewHero.h"
#include "ui/widgets/UIStats.h"

namespace quintet {
namespace {

using test::Shown;

class HeroPopupsTest : public test::HeroScreensTest {
protected:
    // The popup is looked up by its id after 0.3 seconds of opening. The result of the cast is
    // dereferenced at once, so that id must belong to a PopupHeroInfo.
    PopupHeroInfo& Details(int id, Class classType) {
        PopupHeroInfo::Open(id, classType);
        driver.Advance(0.3);
        return *dynamic_cast<PopupHeroInfo*>(manager->GetUICanvasByID(UIID::POPUP_HERO_INFO));
    }
    // Looks the popup up on each call and does not open it, so a test can also set it up while it
    // is closed.
    PopupHeroRankUp& RankUp() { return *dynamic_cast<PopupHeroRankUp*>(manager->GetUICanvasByID(UIID::POPUP_HERO_RANK_UP)); }
};

TEST_F(HeroPopupsTest, AHeroWithoutARecordShowsLevelOneBaseStatsAndAShutUnlock) {
    PopupHeroInfo& info = Details(3, Class::PRIEST);
    EXPECT_EQ(info.m_HeroProfileData, nullptr);
    EXPECT_EQ(info.m_TextHeroLevel->text, "Level : 1/100");
    EXPECT_TRUE(Shown(info.m_ButtonUnlock));
    // The unlock button stays visible for a hero without pieces but cannot be used, whereas the
    // buttons for owned heroes are hidden.
    EXPECT_FALSE(info.m_ButtonUnlock->interactable);
    EXPECT_FALSE(driver.IsClickable("PopupHeroInfo/m_ButtonUnlock"));
    for (host::Button* hidden : {info.m_ButtonRankUp, info.m_ButtonUpgrade, info.m_ButtonAutoEquip}) EXPECT_FALSE(Shown(hidden));
    const HeroDataConfig& config = *info.m_HeroDataConfig;
    EXPECT_EQ(info.m_TextHeroAttack->text, BigNumber(config.GetBaseAttack(1, 1)).ToString3());
    // Without a record there is no equipment or other source, so the split shows the whole attack
    // as base and the bonus as 0.
    EXPECT_EQ(info.m_TextHeroAttackFromOther->text, "(" + BigNumber(config.GetBaseAttack(1, 1)).ToString3() + " + 0)");
    EXPECT_EQ(info.m_TextHeroHPStat->text, "HP");
    EXPECT_EQ(info.m_TextHeroClassName->text, host::ToUpperInvariant(GameData::m_Instance->GetGameTextByID(10)));
}

TEST_F(HeroPopupsTest, ALockedHeroWithFivePiecesUnlocksOnceUnderTheShowcase) {
    // Five pieces are exactly what this unlock uses up, as the count of 0 afterwards shows.
    Profile().AddHeroPiece(2, Class::MAGE, 5);
    PopupHeroInfo& info = Details(2, Class::MAGE);
    ASSERT_TRUE(driver.IsClickable("PopupHeroInfo/m_ButtonUnlock"));
    DoubleClick("PopupHeroInfo/m_ButtonUnlock");
    EXPECT_TRUE(Hero(2, Class::MAGE).IsUnlocked());
    EXPECT_EQ(Hero(2, Class::MAGE).p, 0);
    // The details popup stays open beneath the showcase. The second tap of the double click must
    // not add a third popup.
    ASSERT_EQ(manager->currentOpenedPopup.size(), 2u);
    EXPECT_TRUE(manager->HasCurrentPopup(UIID::POPUP_UNLOCK_NEW_HERO));
    // The details popup has already been refreshed for the unlocked hero while the showcase covers
    // it.
    EXPECT_EQ(info.m_TextHeroLevel->text, "Level : 1/" + std::to_string(Hero(2, Class::MAGE).GetMaxLevel()));
    EXPECT_TRUE(Shown(info.m_ButtonUpgrade));
    EXPECT_FALSE(Shown(info.m_ButtonUnlock));
}

TEST_F(HeroPopupsTest, TheMaxLevelAndRankFiveHideTheirButtonsAndShowTheirStamps) {
    HeroProfileData& hero = Hero(1, Class::WARRIOR);
    // Set before opening, so the popup finds the maximum level during its own setup and no event
    // is needed.
    hero.lv = hero.GetMaxLevel();
    PopupHeroInfo& info = Details(1, Class::WARRIOR);
    EXPECT_FALSE(Shown(info.m_ButtonUpgrade));
    EXPECT_TRUE(Shown(info.m_MaxStamp));
    EXPECT_TRUE(Shown(info.m_ButtonRankUp));

    hero.rk = HeroProfileData::kMaxRank;
    // The popup is already open, so the new rank reaches it only through this event.
    EventManager::TriggerEvent(Messages::UpdateHero);
    EXPECT_FALSE(Shown(info.m_ButtonRankUp));
    EXPECT_TRUE(Shown(info.m_MaxStarStamp));
    // Set up directly, since the rank-up button that would open it is hidden at the maximum rank.
    RankUp().Setup(hero);
    EXPECT_FALSE(Shown(RankUp().m_UIStatHP));
    EXPECT_FALSE(Shown(RankUp().m_ButtonUpgrade));
    EXPECT_EQ(RankUp().m_TextMaxLevel->text, host::ToUpperInvariant(GameData::m_Instance->GetGameTextByID(118)) + " " +
                                                 std::to_string(HeroTables::GetMaxHeroLevel(5)));
}

TEST_F(HeroPopupsTest, ARankUpWithTheExactPiecesLeavesNoneMakesANewSkinAndIsPaidOnce) {
    HeroProfileData& hero = Hero(1, Class::WARRIOR);
    const int rank = hero.GetRank();
    const int needed = GameData::m_Instance->GetHeroRankRequirePiece(rank + 1);
    // Exactly the price of the next rank, so a second payment would leave a negative count.
    hero.p = needed;
    PopupHeroInfo& info = Details(1, Class::WARRIOR);
    EXPECT_TRUE(Shown(info.m_RankUpNotify));
    driver.Click("PopupHeroInfo/m_ButtonRankUp");
    driver.Advance(0.4);
    ASSERT_TRUE(manager->HasCurrentPopup(UIID::POPUP_HERO_RANK_UP));
    // The type is written with its namespace because inside the tests the fixture's Hero function
    // hides the class name. The pointer is kept only for comparison: a new rank has to bring a new
    // model object, so the address must differ after the rank-up.
    const quintet::Hero* before = RankUp().Model().hero();
    ASSERT_NE(before, nullptr);
    EXPECT_TRUE(Shown(RankUp().m_UIStatHP));
    // The bonus shown is that of the next rank, not the current one.
    EXPECT_EQ(RankUp().m_UIStatHP->m_TextValue->text, "+" + std::to_string(HeroTables::GetBonusHeroStatByRank(rank + 1)) + "%");

    DoubleClick("PopupHeroRankUp/m_ButtonUpgrade");
    EXPECT_EQ(hero.GetRank(), rank + 1);
    EXPECT_EQ(hero.p, 0);
    EXPECT_NE(RankUp().Model().hero(), before);
    // No pieces are left, so the popup moves straight on to the following rank and reports that
    // there are too few for it.
    EXPECT_FALSE(RankUp().m_ButtonUpgrade->interactable);
    EXPECT_TRUE(Shown(RankUp().m_PanelNotEnoughPiece));
}

TEST_F(HeroPopupsTest, TheSpeedSplitShowsTheBaseAsANumberAndTheBonusWithTwoDecimals) {
    HeroProfileData& hero = Hero(1, Class::WARRIOR);
    PopupHeroInfo& info = Details(1, Class::WARRIOR);
    const float base = hero.GetBaseAttackSpeed();
    EXPECT_EQ(info.m_TextHeroAttackSpeed->text, host::FixedTwoDecimals(hero.GetAttackSpeed()) + "/s");
    // The base uses its shortest form and the bonus always has two decimals: a base of 1.5 with a
    // bonus of 0.25 reads (1.5 + 0.25/s).
    EXPECT_EQ(info.m_TextHeroAttackSpeedFromOther->text,
              "(" + host::ShortestFloatText(base) + " + " + host::FixedTwoDecimals(hero.GetAttackSpeedFromOtherSource()) + "/s)");
    // A row without a speed is a data error: shown as nothing, never as infinity, and logged.
    EXPECT_EQ(AttackSpeedText(0.0f, info.m_HeroDataConfig), "0.00/s");
    // The configuration is null here, so the function must handle an infinite speed without having
    // a hero to name.
    EXPECT_EQ(AttackSpeedText(std::numeric_limits<float>::infinity(), nullptr), "0.00/s");
    EXPECT_TRUE(Logged("has no attack speed"));
}

// A slot of an owned hero opens the equipment popup on that slot, for that hero; a locked
// hero's slots open nothing.
TEST_F(HeroPopupsTest, AnEquipmentSlotTapOpensTheEquipmentPopupOnItsSlot) {
    Details(3, Class::PRIEST);
    driver.Click("PopupHeroInfo/Panel/Equipment/Helmet");
    driver.Advance(0.3);
    EXPECT_FALSE(manager->HasCurrentPopup(UIID::POPUP_EQUIP_ITEM));
    // Closes the locked hero's details, so the next part starts without them.
    manager->CloseCurrentPopup();
    driver.Advance(0.3);

    Details(1, Class::WARRIOR);
    ASSERT_TRUE(driver.IsClickable("PopupHeroInfo/Panel/Equipment/Helmet"));
    driver.Click("PopupHeroInfo/Panel/Equipment/Helmet");
    driver.Advance(0.3);
    ASSERT_TRUE(manager->HasCurrentPopup(UIID::POPUP_EQUIP_ITEM));
    auto& popup = *dynamic_cast<PopupEquipItem*>(manager->GetUICanvasByID(UIID::POPUP_EQUIP_ITEM));
    // Coming from a hero's slot, the popup opens in equip mode, unlike the view-only mode used
    // from the inventory.
    EXPECT_EQ(popup.Mode(), EquipmentState::EQUIP);
    EXPECT_EQ(popup.m_EquipmentType, EquipmentType::HELMET);
    // Compares addresses: the popup must work on the profile's own record, so that equipping
    // changes the real hero.
    EXPECT_EQ(popup.Hero(), &Hero(1, Class::WARRIOR));
}

TEST_F(HeroPopupsTest, TheModelTakesNoPartInTheBattleAndStaysWhileTheHeroIsUnchanged) {
    PopupHeroInfo& info = Details(1, Class::WARRIOR);
    quintet::Hero* model = info.Model().hero();
    ASSERT_NE(model, nullptr);
    // A model on display must stay out of the entity manager, or the battle could find it by its
    // id.
    EXPECT_EQ(IngameEntityManager::Instance().GetEntityFromID(model->id), nullptr);
    EXPECT_FALSE(model->enabled());
    const auto* collider = model->gameObject().GetComponent<host::Collider2D>();
    ASSERT_NE(collider, nullptr);
    EXPECT_FALSE(collider->enabled());
    EXPECT_TRUE(model->IsInUI);
    // Closing only hides the model. Reopening for the same unchanged hero must show the same
    // object again instead of building a new one.
    info.OnClose();
    driver.Advance(0.3);
    EXPECT_FALSE(model->gameObject().activeSelf());
    Details(1, Class::WARRIOR);
    EXPECT_EQ(info.Model().hero(), model);
    EXPECT_TRUE(model->gameObject().activeSelf());
}

TEST_F(HeroPopupsTest, APopupLevelUpTappedTwiceIsPaidOnceAndNeverBelowZero) {
    HeroProfileData& hero = Hero(1, Class::WARRIOR);
    hero.lv = 6;
    // Read while the hero is at level 6, before the tap. The gold is set to exactly this price, so
    // handling the second tap as well would give level 8 or a negative balance.
    const BigNumber price = hero.GetUpgradePrice();
    SetGold(price);
    Details(1, Class::WARRIOR);
    DoubleClick("PopupHeroInfo/m_ButtonUpgrade");
    EXPECT_EQ(hero.lv, 7);
    EXPECT_EQ(Profile().GetGold(), BigNumber(0));
    // With the gold gone, the button must be off for the next level too.
    EXPECT_FALSE(driver.IsClickable("PopupHeroInfo/m_ButtonUpgrade"));
}

TEST_F(HeroPopupsTest, TheShowcaseShowsBaseStatsAndItsModelAfterAQuarterSecond) {
    HeroProfileData& hero = Owned(2, Class::RANGER, 1);
    PopupUnlockNewHero::Open(hero);
    auto& showcase = *dynamic_cast<PopupUnlockNewHero*>(manager->GetUICanvasByID(UIID::POPUP_UNLOCK_NEW_HERO));
    // After one frame the model's root is still hidden. The further 0.3 seconds pass the
    // quarter-second delay, and it appears.
    driver.Frames(1);
    EXPECT_FALSE(showcase.m_HeroRoot->gameObject().activeSelf());
    driver.Advance(0.3);
    EXPECT_TRUE(showcase.m_HeroRoot->gameObject().activeSelf());
    EXPECT_EQ(showcase.m_TextHeroHP->text, hero.GetBaseHP().ToString3());
    EXPECT_EQ(showcase.m_TextHeroAttackSpeed->text, host::FixedTwoDecimals(hero.GetBaseAttackSpeed()) + "/s");
    ASSERT_NE(showcase.Model().hero(), nullptr);
    // Listening starts just before the close, so the single message counted comes from OnClose and
    // not from the opening.
    m_Messages->Listen({Messages::CheckTutorial});
    showcase.OnClose();
    EXPECT_EQ(m_Messages->Count(Messages::CheckTutorial), 1);
}

}  // namespace
}  // namespace quintet
