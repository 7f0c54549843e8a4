/*
 * Checks how skill points are shown and bought in the hero popup, and how the skill point quest is
 * claimed. The skill tests prepare a hero's record, open the popup on it through a shared helper
 * and compare texts, locks and buttons with the game data. The quest tests place two separate
 * widgets on the canvas and follow one claim from the quest to the balance shown.
 */
#include <gtest/gtest.h>

#include "data/GameData.h"
#include "host/text/UpperCase.h"
#include "host/ui/Button.h"
#include "host/ui/Graphic.h"
#include "profile/missions/Quest.h"
#include "profile/missions/quests/QuestManager.h"
#include "ui/tabs/heroes/HeroScreensFixture.h"
#include "ui/tabs/heroes/PopupHeroInfo.h"
#include "ui/tabs/heroes/UIHeroSkill.h"
#include "ui/tabs/heroes/UIPanelHeroSkill.h"
#include "ui/tabs/talents/UILevelExperience.h"
#include "ui/tabs/talents/UIQuestLevelSkillPoint.h"

namespace quintet {
namespace {

using test::Shown;

class HeroSkillsTest : public test::HeroScreensTest {
protected:
    // Opens the popup for the hero, lets 0.3 s pass and hands out its skill panel, which the popup
    // keeps owning. The panel starts on skill 1, so tests about another skill click its icon
    // first. Records are written before the call so that the panel opens on them.
    UIPanelHeroSkill& Skills(int id, Class classType) {
        PopupHeroInfo::Open(id, classType);
        driver.Advance(0.3);
        return *dynamic_cast<PopupHeroInfo*>(manager->GetUICanvasByID(UIID::POPUP_HERO_INFO))->m_UIPanelHeroSkill;
    }
    static std::string Text(int id) { return GameData::m_Instance->GetGameTextByID(id); }
};

// With no gold at all, the point can be gained only through the free offer, which shows text 69 in
// place of a price. The offer is used up by the first tap: IsFree turns false and the button, now
// asking for gold, goes dead.
TEST_F(HeroSkillsTest, TheFirstWarriorsFirstPointIsFreeOnceAndOpensTheNewSkillPopup) {
    SetGold(BigNumber(0));
    UIPanelHeroSkill& skills = Skills(1, Class::WARRIOR);
    EXPECT_EQ(skills.m_TextPrice->text, Text(69));
    ASSERT_TRUE(driver.IsClickable("PopupHeroInfo/m_ButtonUpgradeSkill"));
    DoubleClick("PopupHeroInfo/m_ButtonUpgradeSkill");
    EXPECT_EQ(Hero(1, Class::WARRIOR).GetSkillPoint(1), 1);
    EXPECT_EQ(Profile().GetGold(), BigNumber(0));
    EXPECT_TRUE(manager->HasCurrentPopup(UIID::POPUP_UNLOCK_NEW_SKILL));
    EXPECT_FALSE(skills.IsFree);
    EXPECT_FALSE(skills.m_ButtonUpgradeSkill->interactable);  // the next point is paid
}

TEST_F(HeroSkillsTest, AnUnownedHeroShowsEveryIconLockedAndTheFirstPointsLevelAsWritten) {
    UIPanelHeroSkill& skills = Skills(4, Class::MAGE);
    for (UIHeroSkill* icon : skills.m_UIHeroSkills) {
        EXPECT_TRUE(Shown(icon->m_ImageLock));
        EXPECT_FALSE(Shown(icon->m_TextSkillPoint));
    }
    // Skill 1 is selected on opening, so the level named is the one for its first point. The text
    // keeps its case here, while an owned hero's requirement is put in upper case.
    EXPECT_EQ(skills.m_TextRequire->text,
              Text(14) + " " + std::to_string(GameData::m_Instance->GetRequireLevelSkillHero(1, 1)));
    EXPECT_FALSE(Shown(skills.m_ButtonUpgradeSkill));
}

TEST_F(HeroSkillsTest, ASkillWaitingForAHigherLevelIsLockedAndNamesItInUpperCase) {
    HeroProfileData& ranger = Owned(1, Class::RANGER, 1);
    const int required = ranger.GetHeroSkillRequiredLevel(2);
    // Guards the premise: if the game data let a level 1 hero take skill 2, the lock checked below
    // would mean nothing.
    ASSERT_GT(required, ranger.lv);
    UIPanelHeroSkill& skills = Skills(1, Class::RANGER);
    // Skill ids count from 1 and the icon array from 0, so skill 2 is icon 1. A locked skill can
    // still be selected, which is how its requirement gets shown.
    EXPECT_TRUE(Shown(skills.m_UIHeroSkills[1]->m_ImageLock));
    driver.Click("PopupHeroInfo/m_Skills/Skill2");
    EXPECT_EQ(skills.m_SelectedSkillID, 2);
    EXPECT_TRUE(Shown(skills.m_PanelRequired));
    EXPECT_EQ(skills.m_TextRequire->text, host::ToUpperInvariant(Text(14) + " " + std::to_string(required)));
    EXPECT_FALSE(skills.m_ButtonUpgradeSkill->interactable);
}

TEST_F(HeroSkillsTest, LevelTenShowsTheMaxPanelAndAPaidPointIsChargedOnce) {
    HeroProfileData& hero = Hero(1, Class::WARRIOR);
    hero.lv = 100;
    hero.rk = 5;  // the price follows the gold for the skills within the rank
    // Skill 1 at 10 points gives the full state on opening, and skill 2 at 3 leaves a paid point
    // to buy in the same popup.
    hero.SetSkillLevel(1, 10);
    hero.SetSkillLevel(2, 3);
    UIPanelHeroSkill& skills = Skills(1, Class::WARRIOR);
    EXPECT_TRUE(Shown(skills.m_PanelMax));
    EXPECT_FALSE(Shown(skills.m_ButtonUpgradeSkill));
    EXPECT_EQ(skills.m_UIHeroSkills[0]->m_TextSkillPoint->text, "10/10");

    driver.Click("PopupHeroInfo/m_Skills/Skill2");
    // The price is looked up by the point being bought: skill 2 has 3 points, so the next one is
    // 4.
    const BigNumber price = GameData::m_Instance->GetUpgradeHeroSkillPrice(2, 4);
    ASSERT_GT(price, BigNumber(0));
    EXPECT_EQ(skills.m_TextPrice->text, price.ToString3());
    EXPECT_FALSE(skills.m_ButtonUpgradeSkill->interactable);
    // Gold for exactly one point; a frame must run before the button takes note of it. After the
    // double tap 4 points and no gold mean one charge.
    SetGold(price);
    driver.Frames(1);
    DoubleClick("PopupHeroInfo/m_ButtonUpgradeSkill");
    EXPECT_EQ(hero.GetSkillPoint(2), 4);
    EXPECT_EQ(Profile().GetGold(), BigNumber(0));
    EXPECT_FALSE(manager->HasCurrentPopup(UIID::POPUP_UNLOCK_NEW_SKILL));  // only a first point opens it
}

// Works on the quest and balance widgets alone, without the hero page or its popup. The
// constructor just creates them; the test calls Setup() on both once the profile and quest hold
// their starting values.
class SkillPointQuestTest : public test::HeroScreensTest {
protected:
    SkillPointQuestTest() {
        auto& quest = host::Instantiate(*host::Templates::Find("UI/QuestLevelSkillPoint"), &canvas->transform());
        widget = quest.GetComponent<UIQuestLevelSkillPoint>();
        auto& balance = host::Instantiate(*host::Templates::Find("UI/LevelExperience"), &canvas->transform());
        experience = balance.GetComponent<UILevelExperience>();
    }
    // Asks the manager again at every call, so after a claim the assertions read the quest that is
    // current by then and not the one just paid.
    std::shared_ptr<Quest> Current() const { return m_Manager->GetQuestManager().GetSkillPointLevelQuest(); }

    UIQuestLevelSkillPoint* widget = nullptr;
    UILevelExperience* experience = nullptr;
};

TEST_F(SkillPointQuestTest, TheClaimOpensAtTheTargetPaysOnceAndMovesTheQuestOn) {
    Profile().pw = 14;
    // The target is pinned to 15 so that pw 14 is one short and pw 15 meets it exactly. As pw is
    // written directly, Reload() must follow each change.
    Current()->SetTarget(BigNumber(15));
    Current()->Reload();
    widget->Setup();
    experience->Setup();
    driver.Frames(1);
    EXPECT_FALSE(driver.IsClickable("QuestLevelSkillPoint/m_ButtonClaim"));
    Profile().pw = 15;
    Current()->Reload();
    driver.Frames(1);
    ASSERT_TRUE(driver.IsClickable("QuestLevelSkillPoint/m_ButtonClaim"));
    // Balance and reward are both read before the tap, since the claim moves the target on from 15
    // to 20 and the reward could then be another.
    const BigNumber before = Profile().GetEXP();
    const BigNumber reward = Current()->GetRewardAmount();

    DoubleClick("QuestLevelSkillPoint/m_ButtonClaim");
    EXPECT_EQ(Profile().GetEXP(), before + reward);
    EXPECT_EQ(Current()->GetTargetAmount(), BigNumber(20));
    EXPECT_EQ(experience->m_TextEXP->text, Profile().GetEXP().ToString3());
    // A gain from outside the quest: no frame runs before the text is read, so the balance must be
    // updated within the call itself.
    Profile().AddSkillPoint(BigNumber(7), true);
    EXPECT_EQ(experience->m_TextEXP->text, Profile().GetEXP().ToString3());
}

}  // namespace
}  // namespace quintet
