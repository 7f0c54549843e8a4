#include <gtest/gtest.h>

#include "host/ui/Button.h"
#include "ui/tabs/heroes/HeroScreensFixture.h"
#include "ui/tabs/heroes/PopupHeroInfo.h"
#include "ui/tabs/heroes/UIPanelHeroSkill.h"
#include "ui/tabs/heroes/UIHeroInfo.h"
#include "ui/tutorial/UITutorialPoint.h"

namespace quintet {
namespace {

using test::HeroScreensTest;

bool Lifted(const host::Component* button, TutorialStep step) {
    if (button == nullptr) return false;
    for (const UITutorialPoint* point : button->gameObject().GetComponents<UITutorialPoint>())
        if (point->m_TutorialStep == step) return point->IsActive();
    return false;
}

// The steps these screens carry, in order, each lifted on its button and done by one tap.
TEST_F(HeroScreensTest, TheTutorialLeadsFromTheFirstUnlockToTheFirstSkillPoint) {
    TutorialManager& tutorial = Tutorial();
    TutorialManager::SaveUnlockTutorial(TutorialStep::COMPLETE_QUEST_1);
    Profile().AddHeroPiece(1, Class::RANGER, 5);
    UIPanelHero& panel = OpenPage();
    driver.Advance(0.5);
    UIHeroInfo& ranger = *panel.m_UIHeroPools[1];
    ASSERT_EQ(ranger.m_ID, 1);
    ASSERT_EQ(ranger.m_Class, Class::RANGER);
    EXPECT_TRUE(Lifted(ranger.m_ButtonUnlock, TutorialStep::UNLOCK_1_HERO));
    driver.Click("Hero/m_HeroRows/#1/m_ButtonUnlock");
    driver.Advance(0.5);
    EXPECT_TRUE(tutorial.IsCompletedTutorialStep(TutorialStep::UNLOCK_1_HERO));
    EXPECT_TRUE(Hero(1, Class::RANGER).IsUnlocked());
    ASSERT_TRUE(manager->HasCurrentPopup(UIID::POPUP_UNLOCK_NEW_HERO));
    EXPECT_FALSE(Lifted(ranger.m_ButtonUnlock, TutorialStep::UNLOCK_1_HERO));

    driver.Back();
    driver.Advance(0.5);
    EXPECT_TRUE(tutorial.IsCompletedTutorialStep(TutorialStep::TURN_OFF_UNLOCK_HERO));
    // The line-up's steps belong to the line-up screens.
    for (TutorialStep step : {TutorialStep::OPEN_LINE_UP, TutorialStep::SELECT_HERO_TO_LINEUP, TutorialStep::TURN_OFF_LINE_UP})
        TutorialManager::SaveUnlockTutorial(step);
    EventManager::TriggerEvent(Messages::CheckTutorial);
    driver.Advance(0.5);
    UIHeroInfo& first = *panel.m_UIHeroPools[0];
    EXPECT_TRUE(Lifted(first.m_ButtonInfo, TutorialStep::OPEN_HERO_INFO));
    driver.Click("Hero/m_HeroRows/#0/m_ButtonInfo");
    driver.Advance(0.5);
    EXPECT_TRUE(tutorial.IsCompletedTutorialStep(TutorialStep::OPEN_HERO_INFO));
    ASSERT_TRUE(manager->HasCurrentPopup(UIID::POPUP_HERO_INFO));
    auto& info = *dynamic_cast<PopupHeroInfo*>(manager->GetUICanvasByID(UIID::POPUP_HERO_INFO));
    EXPECT_TRUE(Lifted(info.m_UIPanelHeroSkill->m_ButtonUpgradeSkill, TutorialStep::UNLOCK_HERO_SKILL));
    driver.Click("PopupHeroInfo/m_ButtonUpgradeSkill");
    driver.Advance(0.5);
    EXPECT_TRUE(tutorial.IsCompletedTutorialStep(TutorialStep::UNLOCK_HERO_SKILL));
    EXPECT_EQ(Hero(1, Class::WARRIOR).GetSkillPoint(1), 1);
    EXPECT_TRUE(manager->HasCurrentPopup(UIID::POPUP_UNLOCK_NEW_SKILL));
}

// The first unlock made by a tap outside the tutorial (its marker lowered by a tab change) leaves
// the second row's unlock button hidden: the step is not offered on it, so no cover is left up
// with nothing to tap.
TEST_F(HeroScreensTest, AnUnlockMadeOutsideTheTutorialLeavesNoMarkerOnAHiddenButton) {
    Tutorial();
    TutorialManager::SaveUnlockTutorial(TutorialStep::COMPLETE_QUEST_1);
    Profile().AddHeroPiece(1, Class::RANGER, 5);
    Profile().UnlockHero(1, Class::RANGER, true, false);
    UIPanelHero& panel = OpenPage();
    EventManager::TriggerEvent(Messages::CheckTutorial);
    driver.Advance(0.5);
    UIHeroInfo& second = *panel.m_UIHeroPools[1];
    EXPECT_FALSE(second.m_ButtonUnlock->gameObject().activeSelf());
    EXPECT_FALSE(Lifted(second.m_ButtonUnlock, TutorialStep::UNLOCK_1_HERO));
    EXPECT_FALSE(manager->HasCurrentPopup(UIID::POPUP_TUTORIAL));
}

}  // namespace
}  // namespace quintet
