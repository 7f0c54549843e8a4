/*
 * Drives the in-game HUD through a fixture and checks what the player would see. Build sets it up
 * for a number of passed levels. The tests then act by three routes: the BattleHud interface that
 * the fight director uses, profile fields written directly, and the driver's clock, keys and
 * clicks. Results are read back from widgets, the last popup and the profile. The order matters: a
 * profile change is followed by an event, a call or passing time before the widgets are checked.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/flow/GameManager.h"
#include "core/Messages.h"
#include "host/app/Application.h"
#include "host/input/Input.h"
#include "host/time/Clock.h"
#include "host/ui/Graphic.h"
#include "host/ui/InputField.h"
#include "ui/hud/DeveloperTools.h"
#include "ui/hud/HudFixture.h"
#include "ui/hud/PanelEditor.h"

namespace quintet {
namespace {

using test::HudTest;

class PanelIngameTest : public HudTest {};

// The rows sit on both sides of each threshold: the tabs open between 0 and 1, the advertisement
// package, roll timer and booster appear between 9 and 10, the wheel between 10 and 11, the daily
// gift between 14 and 15. The rows for 24 and 25 expect no further change. Moving a gate means
// moving the pair of rows around it.
TEST_F(PanelIngameTest, FeatureGatesFollowThePassedLevels) {
    struct Case {
        int pw;
        bool tabsLocked, wheel, ads, gift, timer, booster;
    };
    const Case cases[] = {
        {0, true, false, false, false, false, false},  {1, false, false, false, false, false, false},
        {9, false, false, false, false, false, false}, {10, false, false, true, false, true, true},
        {11, false, true, true, false, true, true},    {14, false, true, true, false, true, true},
        {15, false, true, true, true, true, true},     {24, false, true, true, true, true, true},
        {25, false, true, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("pw " + std::to_string(c.pw));
        Build(c.pw);
        for (MainTab tab : {MainTab::PVP, MainTab::TALENT, MainTab::MINES, MainTab::SHOP})
            EXPECT_EQ(hud->IsTabLocked(tab), c.tabsLocked);
        // The hero tab is open even at 0, where the four tabs above are locked.
        EXPECT_FALSE(hud->IsTabLocked(MainTab::HERO));
        EXPECT_EQ(hud->IsTabScrollActive(), !c.tabsLocked);
        EXPECT_EQ(hud->IsLockExtend(), c.tabsLocked);
        // OpenTab reports whether the tab opened, so a locked shop has to refuse the call as well
        // as look locked.
        EXPECT_EQ(hud->OpenTab(MainTab::SHOP), !c.tabsLocked);
        EXPECT_EQ(Shown("PanelIngame/ButtonSpin"), c.wheel);
        EXPECT_EQ(Shown("PanelIngame/ButtonAdsPackage"), c.ads);
        EXPECT_EQ(Shown("PanelIngame/ButtonDailyGift"), c.gift);
        EXPECT_EQ(Shown("PanelIngame/RollPower/RollTimer"), c.timer);
        // The offer itself, its button within the roll, not an empty place for it.
        EXPECT_EQ(Shown("PanelIngame/RollPower/AttackBooster/Icon"), c.booster);
        // The next round builds a HUD for another level count, so this one has to go first.
        TearDownHud();
    }
}

TEST_F(PanelIngameTest, TheFirstWinOpensEveryTabAndTheSpinFlagShowsTheWheelEarly) {
    Build(0);
    EXPECT_TRUE(hud->IsTabLocked(MainTab::PVP));
    // The table above hides the wheel at 1 passed level, so with pw at 1 it is asp that brings the
    // wheel out here.
    profile().asp = 1;
    profile().pw = 1;
    // Both fields were written behind the HUD's back; this message makes it evaluate its gates
    // again.
    EventManager::TriggerEvent(Messages::LevelUp);
    EXPECT_FALSE(hud->IsTabLocked(MainTab::PVP));
    EXPECT_FALSE(hud->IsTabLocked(MainTab::SHOP));
    EXPECT_TRUE(Shown("PanelIngame/ButtonSpin"));
}

TEST_F(PanelIngameTest, TheDirectorsOperationsShowOnTheHudsWidgets) {
    Build(3);
    BattleHud& face = *host::Seam<BattleHud>::Current();
    ASSERT_EQ(&face, hud);

    face.Win();
    EXPECT_TRUE(Shown("PanelIngame/WinIcon"));
    face.HideResultTitle();
    EXPECT_FALSE(Shown("PanelIngame/WinIcon"));
    face.Lose();
    EXPECT_TRUE(Shown("PanelIngame/LoseIcon"));

    hud->StartFight();  // the roll's title shows
    ASSERT_TRUE(Shown("PanelIngame/TextBonusMultipler"));
    // The boss setup has leftovers to clear: the lose icon from Lose and the roll's title from
    // StartFight are both up at this point. The assertion on the title matters, as hiding
    // something that never showed would prove nothing.
    face.SetupBossFight("Ogre", 0.5f, "50/100");
    EXPECT_TRUE(hud->IsBossPanelShown());
    EXPECT_FALSE(hud->IsBossButtonShown());
    EXPECT_FALSE(hud->IsQuestBarShown());
    EXPECT_FALSE(Shown("PanelIngame/LoseIcon"));
    EXPECT_FALSE(Shown("PanelIngame/TextBonusMultipler"));
    EXPECT_FALSE(Shown("PanelIngame/TextFightingCountdown"));
    ASSERT_TRUE(Shown("PanelIngame/FightBorder"));
    // Boss fights and mine challenges share one border image and differ by sprite: index 0 here,
    // index 1 after SetupMineChallenge below.
    EXPECT_EQ(hud->m_ImageFightBorder->sprite, hud->m_FightSprites[0]);
    face.SetBossHP(0.25f, "25/100");
    EXPECT_EQ(hud->BossHPText(), "25/100");
    face.ShowBossTitle("Boss escaped");
    EXPECT_TRUE(Shown("PanelIngame/TextBossFight"));
    EXPECT_EQ(Text(hud->m_TextBossFight), "Boss escaped");

    // A campaign level undoes the boss layout: the boss button and quest bar that SetupBossFight
    // hid come back. The second argument is the wave, read back as 2.
    face.SetupUILevel(7, 2, 3);
    EXPECT_TRUE(hud->IsLevelPanelShown());
    EXPECT_TRUE(hud->IsBossButtonShown());
    EXPECT_TRUE(hud->IsQuestBarShown());
    EXPECT_EQ(hud->Wave(), 2);
    // The border from the boss fight is still up until this call, and it has to be gone before
    // SetupMineChallenge can be seen to show it again.
    face.PrepareToNewWave();
    EXPECT_FALSE(Shown("PanelIngame/FightBorder"));
    face.SetupMineChallenge();
    EXPECT_EQ(hud->m_ImageFightBorder->sprite, hud->m_FightSprites[1]);
    EXPECT_TRUE(Shown("PanelIngame/FightBorder"));

    face.SetGameMode(GameMode::BOSS_FIGHT);
    EXPECT_FALSE(Shown("PanelIngame/RollPower/PanelAutoFight"));

    hud->SetActiveAutoFightCountdownTime(true);
    hud->SetAutoFightCountdownTime(5);
    EXPECT_EQ(Text(hud->m_TextFightingCountdown), "5");
    hud->SetActiveAutoFightCountdownTime(false);
    EXPECT_FALSE(Shown("PanelIngame/TextFightingCountdown"));

    host::GameObject& icon = Object("PanelIngame/WinIcon");
    icon.SetActive(true);
    // The icon is switched on by hand, and this call schedules its hiding two seconds later: still
    // active at 1.9 s, gone at 2.1 s.
    hud->OnShowingTextResult(icon);
    driver->Advance(1.9);
    EXPECT_TRUE(icon.activeSelf());
    driver->Advance(0.2);
    EXPECT_FALSE(icon.activeSelf());

    face.ShowEndChallengeMine(12);
    EXPECT_EQ(hud->LastPopup(), UIID::POPUP_END_CHALLENGE_MINE);
    EXPECT_EQ(hud->LastPopupMineID(), 12);
    // Compares addresses: the director must get the HUD's own anchor, not another transform at the
    // same place.
    EXPECT_EQ(face.GoldIconPos(), &Object("PanelIngame/GoldIconPos").transform());

    // The quit entry: the director's confirmation.
    hud->StopFight();
    EXPECT_EQ(hud->LastPopup(), UIID::POPUP_CAMPAIGN_QUIT);
    hud->ShowSettings();
    EXPECT_TRUE(GUIManager::Instance()->HasCurrentPopup(UIID::POPUP_SETTINGS));
    hud->BlowReward();  // no shell here: nothing flies, nothing breaks
}

TEST_F(PanelIngameTest, OneWinStreakMarkerShowsPerThreeStraightWins) {
    // Whole groups of three count, so 8 gives 8 / 3 = 2 markers and 9 gives 3. The pair catches
    // rounding up as well as an off-by-one at the multiple.
    for (const auto& [streak, markers] : {std::pair{8, 2}, std::pair{9, 3}}) {
        SCOPED_TRACE(streak);
        Build(20, streak);
        int shown = 0;
        for (host::GameObject* marker : hud->m_WinStreakBonuses) shown += marker->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, markers);
        profile().ws = 0;
        // Resetting ws changes nothing on screen by itself; the message makes the HUD recount its
        // markers.
        EventManager::TriggerEvent(Messages::UpdateWinStreak);
        for (host::GameObject* marker : hud->m_WinStreakBonuses) EXPECT_FALSE(marker->activeSelf());
        TearDownHud();
    }
}

TEST_F(PanelIngameTest, TheWinBoxWaitsTwoMinutesAfterEachShowingFromSevenPassedLevels) {
    Build(7);
    BattleHud& face = *hud;
    face.ShowWinBonusBox(true);
    EXPECT_TRUE(Shown("PanelIngame/WinBonusBox"));
    // Nothing here closes the box, so the test hides it by hand. Left open, it would satisfy the
    // later check without having been shown again.
    Object("PanelIngame/WinBonusBox").SetActive(false);
    driver->Advance(60);
    face.ShowWinBonusBox(true);
    EXPECT_FALSE(Shown("PanelIngame/WinBonusBox"));
    // 60 + 60.1 seconds is just past the two minutes. The refused call at 60 s must not restart
    // the wait, or the box would stay hidden here.
    driver->Advance(60.1);
    face.ShowWinBonusBox(true);
    EXPECT_TRUE(Shown("PanelIngame/WinBonusBox"));

    Object("PanelIngame/WinBonusBox").SetActive(false);
    // With the cooldown cleared, the level condition is what remains to keep the box hidden at 6.
    hud->m_WinBoxCooldownTime = 0;
    profile().pw = 6;
    face.ShowWinBonusBox(true);
    EXPECT_FALSE(Shown("PanelIngame/WinBonusBox"));
}

TEST_F(PanelIngameTest, TheDotsFollowTheProfileOnceASecond) {
    Build(20);
    profile().trfs.cv = 0;
    // The dots are refreshed by a one-second poll and no event is sent, so each wait is 1.1 s to
    // be sure that a refresh falls inside it.
    driver->Advance(1.1);
    EXPECT_FALSE(Shown("PanelIngame/ButtonSpin/Dot"));
    profile().trfs.cv = 1;
    driver->Advance(0.5);
    driver->Advance(0.6);
    EXPECT_TRUE(Shown("PanelIngame/ButtonSpin/Dot"));
}

// Coming back from the background pays the time away; twice while the offline-gold popup waits
// (the save on pause moves the reckoning time) pays each stretch once.
TEST_F(PanelIngameTest, OfflineIncomeOnResumeIsReckonedOnce) {
    Build(20);
    host::GameObject::Create("GameManager").AddComponent<GameManager>();
    driver->Frames(1);
    PlayerProfile& player = profile();
    // Pays out whatever is already due, so that the gold read next is a settled baseline.
    player.ApplyOfflineGold(player.GetOfflineIncome());
    const BigNumber before = player.GetGold();

    driver->Pause();
    // The clock jumps between pause and resume, which makes the hour count as time away and not as
    // play.
    driver->MoveClock(3600);
    driver->Resume();
    const BigNumber hour = player.GetOfflineIncome();
    ASSERT_GT(hour, BigNumber(100));
    EXPECT_TRUE(player.IsGoodToShowPopupIncome());
    EXPECT_EQ(player.GetGold(), before);  // the popup pays, on its claim
    driver->Advance(30);                   // played for a while: no income for it
    driver->Pause();
    driver->MoveClock(3600);
    driver->Resume();
    // Sums of BigNumber are compared as floats with a relative tolerance of 1e-5, so about 0.01 is
    // allowed on 1000. An exact comparison would fail on rounding alone.
    const auto near = [](BigNumber a, BigNumber b) { return std::abs(a.ToFloat() - b.ToFloat()) <= 1e-5 * b.ToFloat(); };
    // The unclaimed first hour must be kept and the second added to it: one hour would mean it was
    // lost, three that it was counted again.
    EXPECT_TRUE(near(player.GetOfflineIncome(), hour + hour)) << player.GetOfflineIncome().ToString();
    player.ApplyOfflineGold(player.GetOfflineIncome());  // the popup's claim
    EXPECT_TRUE(near(player.GetGold(), before + hour + hour)) << player.GetGold().ToString();

    // A short time away is paid at once, without the popup.
    driver->Pause();
    driver->MoveClock(60);
    driver->Resume();
    // A minute away leaves nothing pending, and the gold has already grown without any claim.
    EXPECT_EQ(player.GetOfflineIncome(), BigNumber());
    EXPECT_GT(player.GetGold(), before + hour + hour);
}

TEST_F(PanelIngameTest, TheDeveloperToolsExistOnlyWithTheirFlag) {
    Build(3);
    // With the flag off each entry is tried in turn: the panel's own call, the spider key and the
    // editor button. The same call and key work once the flag is set below.
    EXPECT_FALSE(Object("PanelIngame/EditorPanel").activeSelf());
    hud->OnShowEditorPanel();
    EXPECT_FALSE(Object("PanelIngame/EditorPanel").activeSelf());
    driver->Key(host::KeyCode::A);
    EXPECT_FALSE(Shown("PanelIngame/VideoBoxSpider/Spider"));

    EXPECT_FALSE(Shown("PanelIngame/ButtonEditor"));

    DeveloperTools::SetEnabled(true);
    host::Seam<DeveloperPanel>::Current()->OnShowEditorPanel();  // the settings popup's button
    ASSERT_TRUE(Shown("PanelIngame/EditorPanel"));
    driver->Key(host::KeyCode::A);
    EXPECT_TRUE(Shown("PanelIngame/VideoBoxSpider/Spider"));
    driver->Key(host::KeyCode::B);
    driver->Advance(1.1);  // back up its thread, then out of sight
    EXPECT_FALSE(Shown("PanelIngame/VideoBoxSpider/Spider"));

    auto& editor = *Object("PanelIngame/EditorPanel").GetComponent<PanelEditor>();
    const int highest = PanelEditor::HighestLevel();
    ASSERT_GE(highest, 25);
    // Covers zero, a negative, letters, an empty field, trailing text after digits and one past
    // the highest level. Each must leave wv at 4, its value after Build(3), and raise a message.
    for (const std::string& bad : std::vector<std::string>{"0", "-3", "abc", "", "12x", std::to_string(highest + 1)}) {
        SCOPED_TRACE(bad);
        editor.m_InputLevel->SetText(bad);
        driver->Click("PanelIngame/EditorPanel/ButtonChangeLevel");
        driver->Advance(0.3);
        EXPECT_EQ(profile().wv, 4);
        EXPECT_TRUE(GUIManager::Instance()->HasCurrentPopup(UIID::POPUP_MESSAGE));
        // Cleared in every round, so that the next bad input has to raise its own message.
        GUIManager::Instance()->HideAllUIPopup();
        driver->Advance(0.3);
    }
    // The upper bound is inclusive: highest passes where highest + 1 was refused. The change
    // reaches the profile before the quit confirmation it opens is answered.
    editor.m_InputLevel->SetText(std::to_string(highest));
    driver->Click("PanelIngame/EditorPanel/ButtonChangeLevel");
    driver->Advance(0.3);
    EXPECT_EQ(profile().wv, highest);
    EXPECT_EQ(hud->LastPopup(), UIID::POPUP_CAMPAIGN_QUIT);

    const int gems = profile().GetGem();
    driver->Click("PanelIngame/EditorPanel/ButtonHackGem");
    driver->Advance(0.3);
    EXPECT_EQ(profile().GetGem(), gems + 50000);
    driver->Click("PanelIngame/EditorPanel/ButtonClose");
    driver->Advance(0.3);
    EXPECT_FALSE(Shown("PanelIngame/EditorPanel"));
}

}  // namespace
}  // namespace quintet
