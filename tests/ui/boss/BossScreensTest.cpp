/*
 * Takes the boss screens through the states of the boss record: active, accepted, beaten and
 * claimed, plus the locked and waiting cases. The fixture prepares an active boss, and helpers
 * move it on by changing the profile directly. An open popup does not see such a change of view
 * until Setup runs again, while prices and times refresh with frames. Tests compare the visible
 * buttons, then check the profile, the game mode and the number of fights started. Double taps use
 * a forced click to show that rewards, gems and fights are counted once.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "ui/results/ResultScreensFixture.h"
#include "ui/boss/BossScreens.h"
#include "ui/boss/PopupBossChallenge.h"
#include "ui/boss/PopupBossLock.h"
#include "ui/boss/PopupLoseBossFight.h"
#include "ui/boss/PopupWinBossFight.h"
#include "ui/hud/HudPopup.h"

namespace quintet {
namespace {

// "MM:SS", or "HH:MM:SS" where hours may show: two digits a field.
bool IsClockText(const std::string& text, bool hoursAllowed) {
    // Five characters for two fields, or eight for three when hours are allowed.
    if (text.size() != 5 && !(hoursAllowed && text.size() == 8)) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Indexes 2 and 5 hold the colons: in "01:07:30" both fit i % 3 == 2, and the other places
        // must be digits. Ranges are not checked, so this tests the form of the text and not its
        // value.
        const bool colon = i % 3 == 2;
        // isdigit is undefined for negative values, which a plain char can hold, hence the cast.
        if (colon ? text[i] != ':' : std::isdigit(static_cast<unsigned char>(text[i])) == 0) return false;
    }
    return true;
}

constexpr const char* kPopup = "PopupBossChallenge";

// A player at the level that opens the boss mode, with the boss record driven to a state.
class BossScreensTest : public testing::ResultScreensFixture {
protected:
    BossScreensTest() {
        Profile().pw = 25;
        // The inactive state and the waiting ticket must both be in place before the frame runs,
        // because that frame makes the boss active and draws its rewards.
        Boss().s = BossState::NOT_ACTIVE;
        Profile().GetBossFightRefill().cv = 1;
        engine.RunFrame();  // a ticket waits: the boss becomes active with its rewards
    }
    BossFightData& Boss() { return *Profile().GetBossFightData(); }
    // Accepts the first hero of the pool as the boss, without going through the popup. The free
    // fight count is written afterwards so that it overrides whatever accepting set: 1 leads to
    // the free fight button, 0 to the paid ones.
    void Accept(int freeFights = 1) {
        Profile().AcceptBossFight(*GameData::m_Instance->GetHeroPool().front());
        Boss().f = freeFights;
    }
    // Brings the boss to its beaten, unclaimed state: accept, empty its HP, then end the fight.
    // After this the challenge popup offers just the claim button.
    void Beat() {
        Accept();
        Boss().SetBossHp(BigNumber());
        Boss().End();
    }
    // Goes through BossScreens::Open, which chooses the popup from the profile, so the record must
    // be in a state that leads to the challenge. The 0.3 seconds let the popup open.
    PopupBossChallenge& OpenChallenge() {
        BossScreens::Open();
        driver.Advance(0.3);
        auto* popup = dynamic_cast<PopupBossChallenge*>(manager->GetCurrentPopup());
        EXPECT_NE(popup, nullptr);
        return *popup;
    }
    // Lists the visible buttons in the fixed order of this array. Expected lists must use the same
    // order, whatever the layout on screen.
    std::vector<std::string> Buttons() const {
        std::vector<std::string> shown;
        for (const char* name : {"m_ButtonAccept", "m_ButtonFreeFight", "m_ButtonWatch", "m_ButtonGemFight",
                                 "m_ButtonClaim", "m_ButtonClose"})
            if (Shown(std::string(kPopup) + "/" + name)) shown.emplace_back(name);
        return shown;
    }
    // Counts LockAllMine messages as the sign that a boss fight started, so a double start shows
    // up as 2.
    int BossFightsStarted() const { return messages->Count(Messages::LockAllMine); }
};

// The HUD's boss button opens the popup by name, through its "Setup": the popup must answer it, or
// it shows every button of its template.
TEST_F(BossScreensTest, TheHudsNamedSetUpShowsThePreFightView) {
    using Names = std::vector<std::string>;
    ASSERT_EQ(Boss().s, BossState::ACTIVE);
    HudPopup::Open(UIID::POPUP_BOSS_CHALLENGE, true, true);
    driver.Advance(0.3);
    ASSERT_NE(dynamic_cast<PopupBossChallenge*>(manager->GetCurrentPopup()), nullptr);
    EXPECT_EQ(Buttons(), (Names{"m_ButtonAccept", "m_ButtonClose"}));
    // The other popups the HUD opens with a set-up.
    host::NamedMethods& methods = host::NamedMethods::Current();
    // These two are not opened. It is enough that each has a receiver for "Setup", since a call by
    // name that nobody answers would leave the template as it is.
    for (UIID id : {UIID::POPUP_BOSS_LOCK, UIID::POPUP_BOOSTER}) {
        UICanvas* popup = manager->GetUICanvasByID(id);
        ASSERT_NE(popup, nullptr) << static_cast<int>(id);
        EXPECT_TRUE(methods.HasReceiver(popup->gameObject(), methods.Id("Setup"))) << static_cast<int>(id);
    }
}

TEST_F(BossScreensTest, EachStateShowsItsViewAndABossFightHidesThePaidFights) {
    using Names = std::vector<std::string>;
    ASSERT_EQ(Boss().s, BossState::ACTIVE);
    PopupBossChallenge& popup = OpenChallenge();
    EXPECT_EQ(Buttons(), (Names{"m_ButtonAccept", "m_ButtonClose"}));
    EXPECT_FALSE(Shown("PopupBossChallenge/Panel/FightTime"));
    // Before a boss is accepted the popup rolls through the candidates; accepting one ends the
    // roll.
    EXPECT_TRUE(popup.IsRollingNow());
    // The rewards drawn when the boss became active, one card each.
    ASSERT_FALSE(Boss().rw.empty());
    EXPECT_EQ(popup.m_MiniPoolItem.Count(), static_cast<int>(Boss().rw.size()));

    Accept(1);
    // The view is chosen in Setup, so it runs again after each change to the record.
    popup.Setup();
    EXPECT_EQ(Buttons(), (Names{"m_ButtonFreeFight", "m_ButtonClose"}));
    EXPECT_FALSE(popup.IsRollingNow());
    // The remaining time is written by the frame update and not by Setup.
    driver.Frames(1);
    EXPECT_TRUE(IsClockText(Label("PopupBossChallenge/Panel/FightTime"), true))
        << Label("PopupBossChallenge/Panel/FightTime");
    EXPECT_EQ(Label("PopupBossChallenge/Panel/HPText"), Boss().GetCurrentHPProgressString());

    Boss().f = 0;
    popup.Setup();
    EXPECT_EQ(Buttons(), (Names{"m_ButtonWatch", "m_ButtonGemFight", "m_ButtonClose"}));

    // Opened from the battle: no paid fights, the free fight as it was.
    director->m_CurrentGameMode = GameMode::BOSS_FIGHT;
    // The free fight count is still 0, which offered the paid fights a moment ago. The game mode
    // alone removes them.
    popup.Setup();
    EXPECT_EQ(Buttons(), (Names{"m_ButtonClose"}));
    // Back to campaign mode, so the claim view below comes from the beaten boss and not from the
    // battle mode.
    director->m_CurrentGameMode = GameMode::CAMPAIGN;

    Boss().SetBossHp(BigNumber());
    Boss().End();
    popup.Setup();
    // The close button is gone too: claiming is the one action on offer.
    EXPECT_EQ(Buttons(), (Names{"m_ButtonClaim"}));
}

TEST_F(BossScreensTest, TheGemFightIsShownButNotClickableWithNineteenGemsAndChargesOnce) {
    Accept(0);
    // One gem short of the price of 20.
    Profile().cc = 19;
    OpenChallenge();
    driver.Frames(1);
    EXPECT_TRUE(Shown("PopupBossChallenge/m_ButtonGemFight"));
    EXPECT_FALSE(driver.IsClickable("PopupBossChallenge/m_ButtonGemFight"));
    // Too few gems turn the label red, which is why red is tested high and green low.
    const host::Color red = driver.Find("PopupBossChallenge/Panel/ButtonGemFight/Label").GetComponent<host::Text>()->color;
    EXPECT_GT(red.r, 0.5f);
    EXPECT_LT(red.g, 0.5f);
    bool listed = false;  // the text view shows it in parentheses, with its price
    for (const host::SnapshotButton& button : driver.Snapshot().buttons) listed |= button.label == "Fight 20" && !button.clickable;
    EXPECT_TRUE(listed);
    // The click handler has to check the balance itself: the gems stay at 19 and no fight starts.
    driver.ForceClick("PopupBossChallenge/m_ButtonGemFight");  // a stale tap the button no longer offers
    driver.Advance(0.2);
    EXPECT_EQ(Profile().cc, 19);
    EXPECT_EQ(BossFightsStarted(), 0);

    // Enough for two fights, so a second charge would go through if the popup allowed it: one
    // charge leaves 20, two would leave 0.
    Profile().cc = 40;
    driver.Frames(1);
    EXPECT_TRUE(driver.IsClickable("PopupBossChallenge/m_ButtonGemFight"));
    EXPECT_EQ(driver.Find("PopupBossChallenge/Panel/ButtonGemFight/Label").GetComponent<host::Text>()->color.g, 1.0f);
    driver.Click("PopupBossChallenge/m_ButtonGemFight");
    driver.Frames(1);
    driver.ForceClick("PopupBossChallenge/m_ButtonGemFight");
    driver.Advance(0.5);
    EXPECT_EQ(Profile().cc, 20);
    EXPECT_EQ(BossFightsStarted(), 1);
    EXPECT_EQ(director->GameMode(), GameMode::BOSS_FIGHT);
    EXPECT_EQ(manager->GetCurrentPopup(), nullptr);
}

TEST_F(BossScreensTest, AcceptingDuringTheRollTakesTheCandidateShownLastOnce) {
    PopupBossChallenge& popup = OpenChallenge();
    // Stops partway through the roll, where the candidate still changes from frame to frame.
    driver.Advance(0.35);
    ASSERT_TRUE(popup.IsRollingNow());
    driver.Click("PopupBossChallenge/m_ButtonAccept");
    driver.Frames(1);
    // A second accept must neither pick another boss nor count another fight; the total below
    // stays at 1.
    driver.ForceClick("PopupBossChallenge/m_ButtonAccept");  // lands after the accept
    driver.Advance(0.2);
    // The roll stopped at the accept: the candidate it showed last is the boss.
    const HeroDataConfig* shown = popup.BossList()[static_cast<std::size_t>(popup.SelectedBossIndex())].heroData;
    EXPECT_EQ(Boss().s, BossState::CHALLENGING);
    EXPECT_EQ(Boss().i, shown->id);
    EXPECT_EQ(Boss().c, shown->classType);
    EXPECT_EQ(Profile().GetTotalPlayedBossFight(), 1);
    EXPECT_TRUE(Shown("PopupBossChallenge/m_ButtonFreeFight"));
}

TEST_F(BossScreensTest, TheFreeFightIsSpentOnceForTwoTaps) {
    Accept(1);
    OpenChallenge();
    driver.Click("PopupBossChallenge/m_ButtonFreeFight");
    driver.Frames(1);
    // The one free fight is gone after the first tap. The repeated tap must not start a second
    // fight or push the count below 0.
    driver.ForceClick("PopupBossChallenge/m_ButtonFreeFight");
    driver.Advance(0.5);
    EXPECT_EQ(Boss().f, 0);
    EXPECT_EQ(BossFightsStarted(), 1);
    EXPECT_EQ(director->GameMode(), GameMode::BOSS_FIGHT);
}

TEST_F(BossScreensTest, ABeatenBossPaysOnceWhicheverPopupClaimsIt) {
    Beat();
    const int tickets = Profile().GetBossFightRefill().cv;
    // A known reward replaces the random draw, so the payout can be checked exactly.
    Boss().rw = {ItemPackage(Item::GEM, 50)};
    const int gems = Profile().cc;
    director->m_CurrentGameMode = GameMode::BOSS_FIGHT;
    // The boss fight's win popup, and the challenge popup's end view opened over it.
    auto& win = Open<PopupWinBossFight>(UIID::POPUP_WIN_BOSS_FIGHT);
    // The win popup is shown first and stays underneath, so two open popups could each claim the
    // same boss.
    win.Setup({});
    Show(win);
    OpenChallenge();
    EXPECT_EQ(Buttons(), std::vector<std::string>{"m_ButtonClaim"});
    driver.Click("PopupBossChallenge/m_ButtonClaim");
    driver.Frames(1);
    driver.ForceClick("PopupBossChallenge/m_ButtonClaim");
    driver.Advance(0.5);
    // One payment of 50; a second claim from the forced tap would make it 100.
    EXPECT_EQ(Profile().cc, gems + 50);
    EXPECT_EQ(Boss().s, BossState::NOT_ACTIVE);
    EXPECT_EQ(Profile().GetBossFightRefill().cv, tickets - 1);

    // Closing must still leave the battle, but may not pay the reward or take a ticket again.
    win.OnClose();  // the win popup's close finds the boss claimed
    driver.Advance(0.5);
    EXPECT_EQ(Profile().cc, gems + 50);
    EXPECT_EQ(Profile().GetBossFightRefill().cv, tickets - 1);
    EXPECT_EQ(director->GameMode(), GameMode::CAMPAIGN);  // the fight still ends
}

TEST_F(BossScreensTest, TheWinAndLossShowTheBossAndOneRowPerHero) {
    Accept();
    // Half the HP is left, so the label has a partial value to show.
    Boss().SetBossHp(Boss().GetMaxHP() / BigNumber(2));
    auto& lose = Open<PopupLoseBossFight>(UIID::POPUP_LOSE_BOSS_FIGHT);
    std::vector<HeroDamaged> damages(2);
    damages[0].damaged = BigNumber(300);
    damages[1].damaged = BigNumber(1200);
    lose.Setup(damages);
    Show(lose);
    EXPECT_EQ(Label("PopupLoseBossFight/Panel/HPBar/Text"), Boss().GetCurrentHPProgressString());
    // The larger of 300 and 1200, although it comes second in the list.
    EXPECT_EQ(lose.MaxDamage(), BigNumber(1200));
    EXPECT_EQ(lose.m_UIHeroDamaged.size(), 5u);
    // All five rows exist from the template; those beyond the two reported heroes are switched
    // off.
    for (std::size_t i = 0; i < lose.m_UIHeroDamaged.size(); ++i) EXPECT_EQ(lose.m_UIHeroDamaged[i]->activeSelf(), i < 2) << i;
    EXPECT_FALSE(Label("PopupLoseBossFight/Panel/BossName").empty());
    director->m_CurrentGameMode = GameMode::BOSS_FIGHT;
    driver.Click("PopupLoseBossFight/m_ButtonClose");
    driver.Advance(0.5);
    EXPECT_EQ(director->GameMode(), GameMode::CAMPAIGN);
    // A loss ends the fight but not the challenge, so the same boss remains.
    EXPECT_EQ(Boss().s, BossState::CHALLENGING);
}

TEST_F(BossScreensTest, TheButtonOpensTheLockTheWaitOrTheChallenge) {
    // One level below the requirement of 25, which leads to the lock popup.
    Profile().pw = 24;
    BossScreens::Open();
    driver.Advance(0.3);
    EXPECT_EQ(manager->GetCurrentPopup()->m_ID, UIID::POPUP_BOSS_LOCK);
    EXPECT_EQ(Label("PopupBossLock/Panel/Require"), "Unlocks at level 25");
    // Each popup is closed and given time to go before the next Open, so GetCurrentPopup reports
    // the new one.
    manager->CloseCurrentPopup();
    driver.Advance(0.3);

    Profile().pw = 25;
    Boss().s = BossState::NOT_ACTIVE;
    // Without a ticket the inactive boss cannot become active, which leads to the waiting popup.
    Profile().GetBossFightRefill().cv = 0;
    BossScreens::Open();
    driver.Advance(0.3);
    ASSERT_EQ(manager->GetCurrentPopup()->m_ID, UIID::POPUP_BOSS_CHALLGENE_WAIT);
    const std::string wait = Label("PopupBossChallengeWait/Panel/Time");
    EXPECT_TRUE(IsClockText(wait, false)) << wait;
    // Compared with no frames in between, so the label and the profile refer to the same moment.
    EXPECT_EQ(wait, Profile().GetTimeToNextBossFight());
    manager->CloseCurrentPopup();
    driver.Advance(0.3);

    // The ticket is all that changes; the boss becomes active and Open now reaches the challenge.
    Profile().GetBossFightRefill().cv = 1;
    BossScreens::Open();
    driver.Advance(0.3);
    EXPECT_EQ(manager->GetCurrentPopup()->m_ID, UIID::POPUP_BOSS_CHALLENGE);
}

TEST_F(BossScreensTest, TheVideoFightFightsOnceForTwoTaps) {
    StartAds();
    // No free fights, so the video button is offered.
    Accept(0);
    OpenChallenge();
    driver.Click("PopupBossChallenge/m_ButtonWatch");
    Frame();
    driver.ForceClick("PopupBossChallenge/m_ButtonWatch");
    ASSERT_TRUE(Until([&] { return BossFightsStarted() > 0; }, 10.0));
    // Leaves time for a second start caused by the forced tap to show up in the count.
    Seconds(3.0);
    EXPECT_EQ(BossFightsStarted(), 1);
    EXPECT_EQ(director->GameMode(), GameMode::BOSS_FIGHT);
    EXPECT_EQ(Boss().s, BossState::CHALLENGING);
}

}  // namespace
}  // namespace quintet
