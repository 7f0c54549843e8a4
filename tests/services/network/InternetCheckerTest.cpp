/*
 * Drives InternetChecker frame by frame against a scripted HTTP service that records each address
 * asked. The fixture installs that service and gives the checker three addresses. Tests script
 * answers, start the checker, run frames, then compare the recorded requests with its public
 * flags.
 */
#include "services/network/InternetChecker.h"

#include <gtest/gtest.h>

#include "platform/SettingHttpHead.h"
#include "services/common/ServicesFixture.h"

namespace quintet {
namespace {

class InternetCheckerTest : public testing::ServicesFixture {
protected:
    InternetCheckerTest() {
        // The test keeps its own pointer to script answers and read requests after handing the
        // service over.
        http = std::make_shared<platform::SettingHttpHead>();
        PlatformServices::Current().SetHttp(http);
        checker = &host::GameObject::Create("InternetChecker").AddComponent<InternetChecker>();
        checker->testUrls = {"https://a.test", "https://b.test", "https://c.test"};
    }

    std::shared_ptr<platform::SettingHttpHead> http;
    InternetChecker* checker = nullptr;
};

TEST_F(InternetCheckerTest, NothingIsProbedUntilStarted) {
    engine.RunFrames(5);
    EXPECT_TRUE(http->Requests().empty());
    EXPECT_FALSE(checker->IsInternetAvailable);
    EXPECT_EQ(InternetChecker::DefaultTestUrls().size(), 7u);
}

TEST_F(InternetCheckerTest, OfflineSendsNoRequest) {
    http->SetNetworkReachable(false);
    checker->StartCheckInternet();
    engine.RunFrames(3);
    EXPECT_TRUE(http->Requests().empty());
    EXPECT_FALSE(checker->IsInternetAvailable);
    EXPECT_FALSE(checker->IsChecking);
}

TEST_F(InternetCheckerTest, AnErrorStatusTriesTheNextAddressAndA204Succeeds) {
    http->SetAnswer("https://a.test", {false, 404});
    // Both answers carry false, so the status code alone makes this one a success.
    http->SetAnswer("https://b.test", {false, 204});
    checker->StartCheckInternet();
    EXPECT_TRUE(checker->IsChecking);
    engine.RunFrames(4);
    EXPECT_TRUE(checker->IsInternetAvailable);
    EXPECT_FALSE(checker->IsChecking);
    EXPECT_EQ(http->Requests(), (std::vector<std::string>{"https://a.test", "https://b.test"}));

    // 31 * 60 frames are 31 seconds at 60 a second. The second pass repeats the same two requests,
    // giving four.
    engine.RunFrames(31 * 60);  // the next pass after 30 seconds
    EXPECT_EQ(http->Requests().size(), 4u);
    checker->StopCheckInternet();
    engine.RunFrames(31 * 60);
    EXPECT_EQ(http->Requests().size(), 4u);
}

TEST_F(InternetCheckerTest, EveryAddressFailingReadsOffline) {
    // No answers are scripted here, so each of the three addresses is asked once and fails.
    checker->StartCheckInternet();
    engine.RunFrames(5);
    EXPECT_EQ(http->Requests().size(), 3u);
    EXPECT_FALSE(checker->IsInternetAvailable);
}

}  // namespace
}  // namespace quintet
