/*
 * Follows the Firebase manager through its start-up chain: dependency check, registration of
 * defaults, fetch, activation, and an update message on the frame after. Some tests let the chain
 * finish and read the resulting values; others break it at one link through analyticsSettings and
 * check how far it got. Those settings have to be changed before MakeManager, which switches
 * analytics on and creates the manager. Nothing advances until frames are run, so the tests step
 * them by hand and compare frame numbers.
 */
#include "services/analytics/FirebaseManager.h"

#include <gtest/gtest.h>

#include "core/Messages.h"
#include "data/Keys.h"
#include "host/log/LogCapture.h"
#include "services/remote/SDKKeys.h"
#include "services/common/ServicesFixture.h"

namespace quintet {
namespace {

// An empty component that serves as the listener object StartListening asks for.
struct Reader : host::Component {};

class FirebaseManagerTest : public testing::ServicesFixture {
protected:
    FirebaseManager& MakeManager() {
        UseAnalytics();
        return host::GameObject::Create("Firebase").AddComponent<FirebaseManager>();
    }

    // Counts "UpdateRemoteConfigs" and the frame of each.
    void ListenForUpdates() {
        Reader& reader = host::GameObject::Create("Reader").AddComponent<Reader>();
        EventManager::StartListening(Messages::UpdateRemoteConfigs, reader, [this] { updates.push_back(frame); });
    }

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            // Counting before the frame runs means a message sent during the first frame is
            // recorded as 1, which leaves 0 free to mean that nothing has happened yet.
            ++frame;
            engine.RunFrame();
        }
    }

    int frame = 0;
    std::vector<int> updates;
};

TEST_F(FirebaseManagerTest, StartsUpAndTellsReadersOneFrameAfterActivation) {
    host::LogCapture log;
    ListenForUpdates();
    FirebaseManager& manager = MakeManager();
    // No frame has run at this point, so this line must be logged while the component is being
    // added.
    EXPECT_TRUE(log.Contains("Start Config"));
    EXPECT_FALSE(manager.IsFirebaseReady());
    int activatedAt = 0;
    // Stops at the first frame after which the fetch is done, or gives up after ten. If that is
    // frame 5, the update list must end up as exactly {6}.
    for (int i = 0; i < 10 && activatedAt == 0; ++i) {
        RunFrames(1);
        if (manager.IsFetchDone()) activatedAt = frame;
    }
    ASSERT_GT(activatedAt, 0);
    EXPECT_TRUE(manager.IsFirebaseReady());
    EXPECT_TRUE(manager.FirebaseApp());
    EXPECT_TRUE(updates.empty()) << "not in the activation's own frame";
    // One frame would be enough for the message; the two extra ones would expose a repeated
    // delivery.
    RunFrames(3);
    EXPECT_EQ(updates, (std::vector<int>{activatedAt + 1})) << "exactly once, on the next frame";
    for (const char* line : {"Initialize Firebase", "Fetching data...", "Remote data loaded and ready (last fetch time ",
                             "---------------------Update All RemoteConfigs----------------------"}) {
        EXPECT_TRUE(log.Contains(line)) << line;
    }
}

TEST_F(FirebaseManagerTest, ReadsServerValuesDefaultsAndZeroForUnknownKeys) {
    FirebaseManager& manager = MakeManager();
    EXPECT_EQ(manager.GetConfigDouble(SDK::Keys::key_remote_interstitial_capping_time), 0.0)
        << "nothing registered before the check";
    RunFrames(8);
    ASSERT_TRUE(manager.IsFetchDone());
    // The server's 45 wins over the registered default of 30, which is what the test without
    // server values reads for the same key.
    EXPECT_EQ(manager.GetConfigDouble("ads_interval"), 45.0);
    EXPECT_TRUE(manager.GetConfigBool("show_mrec_admob"));
    EXPECT_EQ(manager.GetConfigString("ads_resume_type"), "APP_OPEN");
    EXPECT_EQ(manager.GetConfigDouble("ads_resume_capping_time"), 10.0);
    EXPECT_EQ(manager.GetConfigDouble(Keys::key_remote_auto_popup_win), 1.0);
    EXPECT_FLOAT_EQ(static_cast<float>(manager.GetConfigDouble(Keys::key_remote_time_spider)), 0.75f);
    EXPECT_EQ(manager.GetConfigDouble("no_such_key"), 0.0);
    EXPECT_FALSE(manager.GetConfigBool("no_such_key"));
    // The registered default for this key is 3, so an unusable server number does not fall back to
    // it.
    EXPECT_EQ(manager.GetConfigDouble("level_show_inter"), 0.0) << "an infinite server number reads as 0";
}

TEST_F(FirebaseManagerTest, WithNoServerValuesTheDefaultsStand) {
    analyticsSettings.serverFile = dir / "empty.json";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // manager starts. An empty object counts as a successful fetch with no values, unlike a
    // missing file, which makes the fetch fail.
    std::ofstream(analyticsSettings.serverFile) << "{}";
    FirebaseManager& manager = MakeManager();
    RunFrames(8);
    ASSERT_TRUE(manager.IsFetchDone());
    EXPECT_EQ(manager.GetConfigDouble("ads_interval"), 30.0);
    EXPECT_FALSE(manager.GetConfigBool("show_mrec_admob"));
    EXPECT_EQ(manager.GetConfigString("ads_resume_type"), "APP_OPEN");
    EXPECT_TRUE(manager.GetConfigBool("show_open_ads"));
    EXPECT_EQ(manager.GetConfigDouble("level_show_inter"), 3.0);
    EXPECT_EQ(manager.GetConfigDouble("banner_auto_refresh_time"), 15.0);
    EXPECT_EQ(manager.GetConfigDouble(Keys::key_remote_auto_popup_win), 0.0);
}

TEST_F(FirebaseManagerTest, AFailedFetchIsLoggedAndNothingIsDelivered) {
    host::LogCapture log;
    analyticsSettings.serverFile = dir / "missing.json";
    ListenForUpdates();
    FirebaseManager& manager = MakeManager();
    RunFrames(10);
    // Readiness depends on the dependency check and not on the fetch, so events can still be
    // logged after a failed fetch. The defaults were registered before the fetch began, which is
    // why they stay readable.
    EXPECT_TRUE(manager.IsFirebaseReady());
    EXPECT_FALSE(manager.IsFetchDone());
    EXPECT_TRUE(updates.empty());
    EXPECT_TRUE(log.Contains("FetchAsync failed: ", host::LogLevel::Error));
    EXPECT_EQ(manager.GetConfigDouble("ads_interval"), 30.0) << "defaults still read";
}

TEST_F(FirebaseManagerTest, AFailedDefaultsRegistrationStopsBeforeTheFetch) {
    host::LogCapture log;
    analyticsSettings.defaultsFault = "disk full";
    ListenForUpdates();
    MakeManager();
    RunFrames(10);
    EXPECT_TRUE(log.Contains("SetDefaultsAsync failed: disk full", host::LogLevel::Error));
    // Registration comes first in the chain, so its failure means the fetch is never started and
    // no update message follows.
    EXPECT_FALSE(log.Contains("Fetching data..."));
    EXPECT_TRUE(updates.empty());
}

TEST_F(FirebaseManagerTest, AnUnavailableServiceStaysNotReadyAndDropsEvents) {
    struct Case {
        platform::DependencyStatus status;
        std::optional<std::string> fault;
        const char* line;
    };
    // The service can be unavailable in two ways: the check completes with a bad status, or the
    // check itself fails. The second case keeps the status at Available to show that the fault
    // alone is enough.
    const Case cases[] = {
        {platform::DependencyStatus::UnavailableMissing, std::nullopt,
         "Could not resolve all Firebase dependencies: UnavailableMissing"},
        {platform::DependencyStatus::Available, std::string("timed out"), "Firebase dependency check failed: timed out"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case keeps the first case's messages from satisfying the
        // second.
        host::LogCapture log;
        analyticsSettings.dependencyStatus = c.status;
        analyticsSettings.dependencyFault = c.fault;
        ListenForUpdates();
        FirebaseManager& manager = MakeManager();
        RunFrames(10);
        EXPECT_FALSE(manager.IsFirebaseReady());
        EXPECT_TRUE(log.Contains(c.line, host::LogLevel::Error)) << c.line;
        manager.LogFirebaseEvent("ads_reward_click");
        EXPECT_TRUE(EventLines().empty());
        EXPECT_TRUE(updates.empty());
        // The manager has to be gone before the next pass, because a newcomer gives way to one
        // that already exists. The extra frame lets the destruction take effect, and the reference
        // must not be used afterwards.
        host::Destroy(manager.gameObject());
        RunFrames(1);
    }
}

TEST_F(FirebaseManagerTest, EventsWhenReadyGoToTheFileAndBadOnesAreCaught) {
    host::LogCapture log;
    FirebaseManager& manager = MakeManager();
    manager.LogFirebaseEvent("too_early");
    RunFrames(2);
    ASSERT_TRUE(manager.IsFirebaseReady());
    manager.LogFirebaseEvent("ads_reward_complete", {{"placement", std::string("WIN_BOX")}});
    // The rejected name ends as a log line instead of an exception reaching the caller, and it
    // writes no event, so one line remains from three calls.
    manager.LogFirebaseEvent("bad name");
    const auto lines = EventLines();
    ASSERT_EQ(lines.size(), 1u) << "the early event is lost, not queued";
    EXPECT_EQ(lines[0]["event"], "ads_reward_complete");
    EXPECT_EQ(lines[0]["params"]["placement"], "WIN_BOX");
    EXPECT_TRUE(log.Contains("EX invalid event name"));
}

TEST_F(FirebaseManagerTest, ASecondManagerDestroysItselfAndTheFirstKeepsItsState) {
    FirebaseManager& first = MakeManager();
    RunFrames(8);
    ASSERT_TRUE(first.IsFetchDone());
    host::GameObject& second = host::GameObject::Create("Firebase 2");
    second.AddComponent<FirebaseManager>();
    RunFrames(1);
    // The newcomer must neither take over the shared instance nor clear it on its way out. The
    // first manager also keeps its fetched 45 rather than dropping back to the default of 30.
    EXPECT_EQ(FirebaseManager::instance(), &first);
    EXPECT_TRUE(first.IsFirebaseReady());
    EXPECT_EQ(first.GetConfigDouble("ads_interval"), 45.0);
}

}  // namespace
}  // namespace quintet
