#include <gtest/gtest.h>

#include <memory>

#include "core/EventManager.h"
#include "core/Messages.h"
#include "profile/record/ProfileManager.h"
#include "profile/missions/Quest.h"
#include "profile/missions/quests/QuestManager.h"
#include "ui/results/ResultScreensFixture.h"

namespace quintet::testing {
namespace {

constexpr std::string_view kClaim = "PanelIngame/QuestBar/Buttons/ButtonClaim";

// The quest bar's claim over the real advertising kit: an interstitial follows a claim unless
// the player removed advertisements or none is loaded.
class QuestBarInterstitialTest : public ResultScreensFixture {
protected:
    void CompleteActiveQuest() {
        std::shared_ptr<Quest> quest = ProfileManager::Instance()->GetQuestManager().GetQuest();
        ASSERT_NE(quest, nullptr);
        hud->SetupUILevel(1, 1, 5);  // the bar shows with a campaign level
        quest->SetTarget(10);
        quest->SetCollected(10);
        EventManager::TriggerEvent(Messages::UpdateQuest);
        driver.Advance(1.5);  // the bar fills before Claim shows
        ASSERT_TRUE(driver.IsClickable(kClaim));
    }
    // A button acts once its press animation ends: an advertisement, if any, shows within a second.
    bool ShowsAnAd() {
        return Until([&] { return State() == SDK::AdsStateMachine::AdsState::ShowingAds; }, 1.0);
    }
};

// One player in turn: advertisements removed, then a loaded interstitial, then a claim inside the
// cooldown that interstitial started.
TEST_F(QuestBarInterstitialTest, AClaimShowsAnInterstitialOnlyWhenLoadedNotRemovedAndOutOfCooldown) {
    StartAds();
    WaitCooldownOut();
    struct Case {
        const char* name;
        bool removeAds;
        bool shown;
    };
    for (const Case& c : {Case{"ads removed", true, false}, Case{"loaded", false, true},
                          Case{"inside the cooldown", false, false}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Until([&] { return facade->IsInterstitialAdLoaded(); }, 20.0));
        Profile().ra = c.removeAds ? 1 : 0;
        CompleteActiveQuest();
        driver.Click(kClaim);
        EXPECT_EQ(ShowsAnAd(), c.shown);
        ASSERT_TRUE(Until([&] { return State() != SDK::AdsStateMachine::AdsState::ShowingAds; }, 20.0));
        Seconds(2.0);  // the bar changes to the next quest
    }
}

TEST_F(QuestBarInterstitialTest, AClaimWithoutALoadedInterstitialShowsNone) {
    Build();
    platform::SimulatedUnit empty;
    empty.fillRate = 0.0;
    network->SetFormat(platform::AdFormat::Interstitial, empty);
    ASSERT_TRUE(Until([&] { return facade->IsReady && facade->RewardAdManager->IsReady; }, 30.0));
    WaitCooldownOut();
    ASSERT_FALSE(facade->IsInterstitialAdLoaded());
    CompleteActiveQuest();
    driver.Click(kClaim);
    EXPECT_FALSE(ShowsAnAd());
}

}  // namespace
}  // namespace quintet::testing
