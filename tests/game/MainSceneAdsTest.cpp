/*
 * Checks in the running game that a rewarded video pays out once, that the ad facade gets its
 * authored setup, and that a remote value reaches the profile manager. A request goes through the
 * facade to a simulated network, whose events only queue work for the game thread. A test
 * therefore advances the network first and then runs a frame to see the effect.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "GameFixture.h"
#include "data/ItemPackage.h"
#include "host/ui/UiSnapshot.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "services/analytics/FirebaseManager.h"

namespace quintet::testing {
namespace {

class MainSceneAdsTest : public GameFixture {};

TEST_F(MainSceneAdsTest, ARewardedVideoEarnedPaysTheRewardTheCallerAskedForOneFrameAfterTheNetworksEvent) {
    platform::SimulatedAdNetwork& ads = OwnNetwork();
    SDK::AdsManager& facade = StartUntilAdsReady();
    PlayerProfile* profile = ProfileManager::MyProfile();
    ASSERT_NE(profile, nullptr);
    const int gemsBefore = profile->GetGem();
    int paid = 0;
    bool closedWatched = false;
    facade.ShowRewardVideo(
        WatchVideoRewardType::OFFER_GOLD,
        [&] {
            ++paid;
            ProfileManager::Instance()->ProcessItemPackage(ItemPackage(Item::GEM, 25));
        },
        [&](bool watched) { closedWatched = watched; });
    // The network's time has not moved yet, so this frame shows that asking for a video pays
    // nothing by itself.
    engine.RunFrame();
    EXPECT_EQ(paid, 0) << "nothing before the network says the video was watched";

    // The network opens the video, the viewer watches it to the end and it closes.
    ads.Advance(1.0);
    EXPECT_EQ(paid, 0) << "the network's events only queue work for the game thread";
    EXPECT_EQ(profile->GetGem(), gemsBefore);
    // Runs the queued work: the reward and the close callback both arrive within this one frame.
    engine.RunFrame();
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(profile->GetGem(), gemsBefore + 25);
    EXPECT_TRUE(closedWatched);
    // Gives a second payment time to show up, which would bring the gems to gemsBefore + 50.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(paid, 1) << "paid once";
    EXPECT_EQ(profile->GetGem(), gemsBefore + 25);
}

TEST_F(MainSceneAdsTest, TheSceneConfiguresTheFacadeFromTheAuthoredSetupAndTheSnapshotListsItsRequests) {
    SDK::AdsManager& facade = StartUntilAdsReady();
    // Has to be fatal, since front() below needs at least one entry.
    ASSERT_EQ(facade.AdsConfigs.size(), 6u);
    EXPECT_EQ(facade.AdsConfigs.front().adsType, SDK::AdsType::INTERSTITIAL);
    EXPECT_EQ(facade.MainAdsMediationType, SDK::AdsMediationType::ADMOB);
    const std::vector<std::string> requests = host::UiSnapshot::Take(engine).adRequests;
    ASSERT_FALSE(requests.empty());
    // Searched for and not compared by position, so the order of the requests and further ones do
    // not matter.
    EXPECT_NE(std::find(requests.begin(), requests.end(), "rewarded ca-app-pub-0000000000000000/0000000011"),
              requests.end());
    EXPECT_NE(std::find(requests.begin(), requests.end(), "interstitial ca-app-pub-0000000000000000/0000000001"),
              requests.end());
}

// "fb_auto" of the remote configuration reaches the profile once the service has activated it.
class RemoteAutoSkipTest : public GameFixture, public ::testing::WithParamInterface<std::pair<int, bool>> {};

TEST_P(RemoteAutoSkipTest, TheProfileReadsAutoSkipFromTheRemoteConfiguration) {
    remoteSet = true;
    // Set before the start, so that the fetch made during start-up finds the value.
    Remote({{"fb_auto", GetParam().first}});
    Game::Start();
    ASSERT_TRUE(Until([] {
        const FirebaseManager* firebase = FirebaseManager::instance();
        return firebase != nullptr && firebase->IsFetchDone();
    }));
    // The fetch being done does not mean the profile manager has read the value yet, so a few
    // frames are left for it.
    for (int i = 0; i < 3; ++i) Frame();
    ASSERT_NE(ProfileManager::Instance(), nullptr);
    EXPECT_EQ(ProfileManager::Instance()->IsAutoSkipWinLose, GetParam().second);
}

// Each pair is the remote number and the flag expected from it. The 2 is there to show that only 1
// switches the flag on: a plain non-zero test would give true.
INSTANTIATE_TEST_SUITE_P(Values, RemoteAutoSkipTest,
                         ::testing::Values(std::pair<int, bool>{1, true}, std::pair<int, bool>{0, false},
                                           std::pair<int, bool>{2, false}));

}  // namespace
}  // namespace quintet::testing
