/*
 * Checks the HUD's panels on the canvas that the base fixture builds: level, boss, boss button,
 * damage list, level list and attack booster. A test sets state through PanelIngame or directly in
 * the player's profile, runs frames where a widget has to notice the change, and reads texts,
 * sprites and visibility by object path. For the boss button's popups it registers counting
 * screens under the template names, so a click shows which one opened and whether it was set up.
 * Expected texts come from the game's own tables and profile, not from literals, wherever they
 * depend on data or the clock.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/flow/values/HeroDamaged.h"
#include "data/GameData.h"
#include "host/anim/NamedMethods.h"
#include "host/text/UpperCase.h"
#include "host/ui/Graphic.h"
#include "profile/boss/BossFightData.h"
#include "profile/heroes/HeroProfileData.h"
#include "ui/hud/HudPanelsFixture.h"
#include "ui/hud/PopupCampaignProcess.h"
#include "ui/hud/UIButtonBossFight.h"
#include "ui/hud/UIEnemy.h"
#include "ui/hud/UILevelEnemy.h"
#include "ui/hud/UIPanelAttackBooster.h"
#include "ui/hud/UIPanelHeroDamage.h"
#include "ui/widgets/UIProgressBar.h"

namespace quintet {
namespace {

// A boss popup of the other screen family: its id and a counted set-up.
struct CountedPopup : UICanvas {
    using UICanvas::UICanvas;
    void Setup() { ++setups; }
    int setups = 0;
};
// The id is a template argument because AddComponent is called without arguments here and needs a
// default constructor.
template <UIID Id>
struct BossPopup : CountedPopup {
    BossPopup() : CountedPopup(Id) {}
};

class HudPanelsTest : public test::HudPanelTest {
protected:
    // Runs after the base constructor has built the canvas, so nothing made there can depend on
    // these templates.
    HudPanelsTest() { host::TemplateLoader::LoadResource("templates/ui/HudPanels"); }
    std::string Text(std::string_view path) const { return Widget<host::Text>(path).text; }
    template <UIID Id>
    void RegisterBossPopup(const char* name) {
        // Registered by name, so that code which knows a set-up method just by the string "Setup"
        // reaches the counter.
        host::NamedMethods::Current().Register("Setup", &CountedPopup::Setup);
        host::Templates::Register(std::string("UI/") + name, [](host::GameObject& root) {
            root.AddComponent<BossPopup<Id>>();
        });
    }
    static std::string Upper(int id) { return host::ToUpperInvariant(GameData::m_Instance->GetGameTextByID(id)); }
};

TEST_F(HudPanelsTest, TheLevelPanelShowsTheLevelTheNextTheWaveAndItsDots) {
    hud->SetupUILevel(7, 2, 3);
    EXPECT_EQ(Text("PanelIngame/LevelPanel/Level"), "7");
    EXPECT_EQ(Text("PanelIngame/LevelPanel/NextLevel"), "8");
    EXPECT_EQ(Text("PanelIngame/LevelPanel/Wave"), GameData::m_Instance->GetGameTextByID(143) + " 2/3");
    // For wave 2 of 3, dots 0 to 2 show and dots 0 and 1 are lit. The fourth dot is checked as
    // well, to see that a spare one stays hidden.
    for (int i = 0; i < 4; ++i) {
        const std::string at = "PanelIngame/LevelPanel/Waves/";
        EXPECT_EQ(Shown(at + "Dot" + std::to_string(i)), i < 3) << i;
        EXPECT_EQ(Shown(at + "Lit" + std::to_string(i)), i < 2) << i;
    }
    EXPECT_TRUE(Shown("PanelIngame/QuestBar"));
    EXPECT_TRUE(Shown("PanelIngame/BossButton"));
    EXPECT_FALSE(Shown("PanelIngame/BossPanel"));
}

TEST_F(HudPanelsTest, ABossFightSwapsTheLevelPanelForTheBossPanel) {
    hud->SetupBossFight("Ogre King", 0.5f, "50/100");
    EXPECT_TRUE(Shown("PanelIngame/BossPanel"));
    EXPECT_FALSE(Shown("PanelIngame/LevelPanel"));
    EXPECT_FALSE(Shown("PanelIngame/QuestBar"));
    EXPECT_FALSE(Shown("PanelIngame/BossButton"));
    EXPECT_EQ(Text("PanelIngame/BossPanel/Name"), "OGRE KING");
    EXPECT_FLOAT_EQ(Widget<host::Image>("PanelIngame/BossPanel/HPBar/Fill").fillAmount, 0.5f);
    hud->SetBossHP(0.25f, "25/100");
    EXPECT_EQ(Text("PanelIngame/BossPanel/HPBar/HP"), "25/100");
    // The fraction is dropped, not rounded: 75.6 s reads 01:15, not 01:16.
    hud->SetFightTingTime(75.6);
    EXPECT_EQ(Text("PanelIngame/BossPanel/Time"), "01:15");
    hud->SetBossSummonCreepTime(0.4f);
    EXPECT_FLOAT_EQ(Widget<UIProgressBar>("PanelIngame/BossPanel/CreepTime").GetCurrentProgress(), 0.4f);
}

TEST_F(HudPanelsTest, TheBossButtonShowsTheStateAndStaysSilentBelowTheBossLevel) {
    BossFightData& boss = *Profile().bf;
    Profile().trb.cv = 0;  // no ticket: the record stays as set
    const std::string status = "PanelIngame/BossButton/Status";
    const auto& icon = Widget<host::Image>("PanelIngame/BossButton/Icon");
    // A running challenge needs its boss and its 600 seconds, which the remaining time is worked
    // out from, so it is started properly; for the other states setting the field is enough.
    auto enter = [&boss](BossState state) {
        if (state == BossState::CHALLENGING) {
            boss.StartChallenge(1, Class::WARRIOR, 1, 1, BigNumber(100), 600.0f);
        } else {
            boss.s = state;
        }
    };
    // One level short of the threshold, no state may bring up a text or the active icon.
    for (BossState state : {BossState::NOT_ACTIVE, BossState::ACTIVE, BossState::CHALLENGING, BossState::END}) {
        Profile().pw = 24;
        enter(state);
        driver->Frames(1);
        EXPECT_EQ(Text(status), "") << static_cast<int>(state);
        EXPECT_EQ(icon.sprite, "boss_icon_idle") << static_cast<int>(state);
    }
    // From 24 to 25 the button starts to speak; the same four states now give different results.
    Profile().pw = 25;
    const struct {
        BossState state;
        int title;  // -1: no text
        const char* panel;
        const char* sprite;
    } cases[] = {
        {BossState::NOT_ACTIVE, 339, nullptr, "boss_icon_idle"},
        {BossState::ACTIVE, 342, "Active", "boss_icon_active"},
        {BossState::CHALLENGING, 340, "Fighting", "boss_icon_active"},
        {BossState::END, -1, "End", "boss_icon_idle"},
    };
    for (const auto& c : cases) {
        enter(c.state);
        driver->Frames(1);
        // Stops the test if the frame itself moved the boss to another state, since the row's
        // expectations would then no longer apply.
        ASSERT_EQ(boss.s, c.state);
        // Worked out after the frame, so it is close in time to the text the button has just
        // written. Two states add a time: the wait for the next fight, or what remains of the
        // current one.
        const std::string time = c.state == BossState::NOT_ACTIVE    ? " " + Profile().GetTimeToNextBossFight()
                                 : c.state == BossState::CHALLENGING ? " " + boss.GetRemainingTimeString()
                                                                     : "";
        EXPECT_EQ(Text(status), c.title < 0 ? "" : Upper(c.title) + time) << static_cast<int>(c.state);
        EXPECT_EQ(icon.sprite, c.sprite) << static_cast<int>(c.state);
        // Checks the panels that should be hidden too, so one left over from the previous row is
        // caught. A null panel name means that none may show.
        for (const char* panel : {"Active", "Fighting", "End"})
            EXPECT_EQ(Shown(std::string("PanelIngame/BossButton/") + panel), c.panel != nullptr && c.panel == std::string(panel))
                << static_cast<int>(c.state) << panel;
    }
}

TEST_F(HudPanelsTest, TheBossButtonOpensTheLockTheChallengeOrTheWait) {
    // Must come before the first click, because the popups are made from these templates.
    RegisterBossPopup<UIID::POPUP_BOSS_LOCK>("PopupBossLock");
    RegisterBossPopup<UIID::POPUP_BOSS_CHALLENGE>("PopupBossChallenge");
    RegisterBossPopup<UIID::POPUP_BOSS_CHALLGENE_WAIT>("PopupBossChallengeWait");
    BossFightData& boss = *Profile().bf;
    // Level 24 gets the lock even with a ticket. At 25 a ticket leads to the challenge although
    // the boss is not active, and so does a finished fight without a ticket. With neither, the
    // wait popup opens.
    const struct {
        int pw;
        int tickets;
        BossState state;
        UIID opened;
        int setups;
    } cases[] = {
        {24, 1, BossState::ACTIVE, UIID::POPUP_BOSS_LOCK, 1},
        {25, 1, BossState::NOT_ACTIVE, UIID::POPUP_BOSS_CHALLENGE, 1},
        {25, 0, BossState::END, UIID::POPUP_BOSS_CHALLENGE, 1},
        {25, 0, BossState::NOT_ACTIVE, UIID::POPUP_BOSS_CHALLGENE_WAIT, 0},  // shown without set-up
    };
    for (const auto& c : cases) {
        // Closes the previous row's popup and gives its fade time to end, so the popup found after
        // the click belongs to this row.
        manager->HideAllUIPopup();
        driver->Advance(0.3);
        Profile().pw = c.pw;
        Profile().trb.cv = c.tickets;
        boss.s = c.state;
        driver->Click("PanelIngame/BossButton/Icon");
        driver->Advance(0.3);
        ASSERT_NE(manager->GetCurrentPopup(), nullptr) << c.pw;
        EXPECT_EQ(manager->GetCurrentPopup()->m_ID, c.opened) << c.pw;
        auto* popup = dynamic_cast<CountedPopup*>(manager->GetCurrentPopup());
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->setups, c.setups) << c.pw;
        // Two rows in a row open the challenge popup, and a reused object would carry its count
        // into the next one.
        popup->setups = 0;
    }
}

TEST_F(HudPanelsTest, TheDamageListMeasuresEachHeroAgainstTheBestAndFolds) {
    std::vector<HeroProfileData*> heroes = Profile().GetAllHeroProfiles();
    ASSERT_GE(heroes.size(), 1u);
    const HeroProfileData& hero = *heroes[0];
    // The second id is offset by 1000 to make a separate row. The best damage, 300, fills its bar;
    // the other fills 150 / 300 = 0.5.
    hud->SetHeroDamages({{hero.cid, hero.clt, BigNumber(300)}, {hero.cid + 1000, hero.clt, BigNumber(150)}});
    hud->ShowHeroDamage(ShowState::SHOW);
    const std::string rows = "PanelIngame/DamagePanel/Rows/";
    EXPECT_FLOAT_EQ(Widget<UIProgressBar>(rows + "Row0/Bar").GetCurrentProgress(), 1.0f);
    EXPECT_FLOAT_EQ(Widget<UIProgressBar>(rows + "Row1/Bar").GetCurrentProgress(), 0.5f);
    EXPECT_EQ(Text(rows + "Row1/Damage"), "150");
    EXPECT_FALSE(Shown(rows + "Row2"));
    // The fold button's angle tells the list's state: -90 when open, 90 when folded.
    EXPECT_FLOAT_EQ(Object("PanelIngame/DamagePanel/ShowHide").transform().localEulerAngles().z, -90.0f);

    driver->Click("PanelIngame/DamagePanel/ShowHide");
    driver->Advance(0.2);
    EXPECT_FALSE(Shown("PanelIngame/DamagePanel/Rows"));
    EXPECT_FLOAT_EQ(Object("PanelIngame/DamagePanel/ShowHide").transform().localEulerAngles().z, 90.0f);

    // The best damage is zero here, so a plain share would be 0 / 0; the bar has to read 0
    // instead.
    hud->SetHeroDamages({{hero.cid, hero.clt, BigNumber(0)}});  // nobody hit: an empty bar
    hud->ShowHeroDamage(ShowState::SHOW);
    EXPECT_FLOAT_EQ(Widget<UIProgressBar>(rows + "Row0/Bar").GetCurrentProgress(), 0.0f);
}

TEST_F(HudPanelsTest, TheLevelListMarksClearedCurrentAndAheadLevels) {
    Profile().wv = 5;
    auto* list = dynamic_cast<PopupCampaignProcess*>(manager->GetUICanvasByID(UIID::POPUP_CAMPAIGN_PROCESS));
    ASSERT_NE(list, nullptr);
    list->Setup();
    for (int level = 1; level <= 25; ++level) {
        // Levels count from 1 and rows from 0, so level 25 is row 24.
        const UILevelEnemy& row = *list->m_UILevelEnemies[static_cast<std::size_t>(level - 1)];
        // With the player at level 5, levels 1 to 4 are cleared. Level 5 still shows its reward,
        // as those ahead do, and differs from them just by its stamp.
        EXPECT_EQ(row.m_PanelClear->activeSelf(), level < 5) << level;
        EXPECT_EQ(row.m_PanelReward->activeSelf(), level >= 5) << level;
        EXPECT_EQ(row.m_ImageStamp->sprite, level < 5 ? "stamp_cleared" : level == 5 ? "stamp_current" : "stamp_ahead") << level;
        EXPECT_EQ(row.m_TextRewardAmount->text, GameData::GetBonusGoldByWave(level).ToString3()) << level;
    }
    const UILevelEnemy& first = *list->m_UILevelEnemies[0];
    EXPECT_TRUE(first.m_EnemyList[0]->gameObject().activeSelf());  // every level has enemies
}

TEST_F(HudPanelsTest, TheAttackBoosterOfferShowsItsTimeOnlyWhileItRuns) {
    auto& offer = Widget<UIPanelAttackBooster>("PanelIngame/RollPower/AttackBooster");
    // Switched on by hand, so the test doesn't depend on what normally brings the offer up.
    offer.gameObject().SetActive(true);
    driver->Frames(1);
    EXPECT_FALSE(Shown("PanelIngame/RollPower/AttackBooster/Time"));
    EXPECT_EQ(Widget<host::Image>("PanelIngame/RollPower/AttackBooster/Icon").sprite, "attack_booster_idle");
    // Starts 90 seconds of boost through the profile; the offer isn't told, so frames must pass
    // before it shows the time.
    Profile().AcceptAttackBooster(90.0);
    driver->Frames(2);
    EXPECT_TRUE(Shown("PanelIngame/RollPower/AttackBooster/Time"));
    EXPECT_EQ(Widget<host::Image>("PanelIngame/RollPower/AttackBooster/Icon").sprite, "attack_booster_active");
    EXPECT_EQ(Text("PanelIngame/RollPower/AttackBooster/Time/Text"), Profile().GetAttackBoosterRemainingTime());
}

}  // namespace
}  // namespace quintet
