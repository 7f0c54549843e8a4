#include "platform/LocalAnalyticsBackend.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/engine/Engine.h"
#include "host/time/Clock.h"
#include "host/log/LogCapture.h"

namespace quintet::platform {
namespace {

class LocalAnalyticsBackendTest : public ::testing::Test {
protected:
    // Each test gets a folder named after itself, emptied first, so neither events nor server
    // values survive from an earlier run. No server file exists until WriteServer is called.
    LocalAnalyticsBackendTest() {
        dir = std::filesystem::path(QUINTET_BUILD_DIR) / "tmp" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        settings.serverFile = dir / "server.json";
        settings.eventsFile = dir / "events.jsonl";
    }

    // Replaces the whole file. The temporary stream closes at the end of the statement, so the
    // text is on disk before a backend reads it.
    void WriteServer(const std::string& text) { std::ofstream(settings.serverFile) << text; }

    // A missing file gives an empty list, which is how a test sees that nothing was logged. A line
    // that is not valid JSON throws and fails the test.
    std::vector<nlohmann::json> EventLines() const {
        std::vector<nlohmann::json> lines;
        std::ifstream file(settings.eventsFile);
        for (std::string line; std::getline(file, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    // Makes a callback that stores the result in the slot. It keeps a reference, so the slot must
    // live until the frame that delivers the result; an empty slot means the callback has not run.
    template <class T>
    static std::function<void(TaskResult<T>)> Into(std::optional<TaskResult<T>>& slot) {
        return [&slot](TaskResult<T> result) { slot = std::move(result); };
    }

    // Needed even where no frame is run by name: it delivers the queued results. As a fixture
    // member it outlives the backends, which are local to the test bodies.
    host::Engine engine;
    std::filesystem::path dir;
    LocalAnalyticsSettings settings;
};

TEST_F(LocalAnalyticsBackendTest, ResultsArriveThroughTheDispatcherNotInsideTheCall) {
    LocalAnalyticsBackend backend(settings);
    std::optional<TaskResult<DependencyStatus>> result;
    backend.CheckAndFixDependenciesAsync(Into(result));
    EXPECT_FALSE(result);
    engine.RunFrame();
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->IsCompletedSuccessfully());
    EXPECT_EQ(result->value, DependencyStatus::Available);
    ASSERT_TRUE(backend.DefaultInstance());
}

// Follows one key, ads_interval, through its sources: 30 by default, still 30 after the fetch, 45
// once activated, and 60 after a later fetch and activation.
TEST_F(LocalAnalyticsBackendTest, DefaultsThenFetchThenActivationReplaceValues) {
    WriteServer(R"({"ads_interval": 45, "show_mrec_admob": true, "ads_resume_type": "INTERSTITIAL"})");
    LocalAnalyticsBackend backend(settings);
    std::optional<TaskResult<bool>> defaults, fetched, activated;
    backend.SetDefaultsAsync({{"ads_interval", std::int64_t{30}}, {"level_show_inter", std::int64_t{3}},
                              {"show_mrec_admob", false}},
                             Into(defaults));
    engine.RunFrame();
    ASSERT_TRUE(defaults && defaults->IsCompletedSuccessfully());
    EXPECT_EQ(backend.GetValue("ads_interval").DoubleValue(), 30.0);
    EXPECT_EQ(backend.GetValue("ads_interval").source, ValueSource::DefaultValue);

    backend.FetchAsync(std::chrono::seconds(0), Into(fetched));
    engine.RunFrame();
    ASSERT_TRUE(fetched && fetched->IsCompletedSuccessfully());
    EXPECT_EQ(backend.Info().lastFetchStatus, LastFetchStatus::Success);
    EXPECT_EQ(backend.GetValue("ads_interval").DoubleValue(), 30.0) << "fetched values wait for activation";

    backend.ActivateAsync(Into(activated));
    engine.RunFrame();
    ASSERT_TRUE(activated && activated->value);
    EXPECT_EQ(backend.GetValue("ads_interval").DoubleValue(), 45.0);
    EXPECT_TRUE(backend.GetValue("show_mrec_admob").BooleanValue());
    EXPECT_EQ(backend.GetValue("ads_resume_type").StringValue(), "INTERSTITIAL");
    // The server file does not mention this key, so its default stays in force: activation
    // overlays the defaults and does not wipe them.
    EXPECT_EQ(backend.GetValue("level_show_inter").DoubleValue(), 3.0);
    EXPECT_EQ(backend.GetValue("fb_auto").DoubleValue(), 0.0) << "no default, no server value";
    EXPECT_EQ(backend.GetValue("fb_auto").source, ValueSource::StaticValue);

    // A cache age above 0: a fetch younger than it keeps the cached values, an older one asks the server.
    WriteServer(R"({"ads_interval": 60})");
    // Clears both slots first, so that a result left from the round before cannot satisfy the
    // checks.
    const auto fetchAndActivate = [&](std::chrono::seconds cacheAge) {
        fetched.reset();
        activated.reset();
        backend.FetchAsync(cacheAge, Into(fetched));
        engine.RunFrame();
        ASSERT_TRUE(fetched && fetched->IsCompletedSuccessfully());
        backend.ActivateAsync(Into(activated));
        engine.RunFrame();
        ASSERT_TRUE(activated);
    };
    // The two advances add up to 3599 and then 3600 seconds, just below and at the allowed age.
    // Below it the file's 60 is ignored and activation reports false; on reaching it the file is
    // read again.
    host::Clock::Advance(3599);
    fetchAndActivate(std::chrono::seconds(3600));
    EXPECT_FALSE(activated->value) << "nothing new fetched";
    EXPECT_EQ(backend.GetValue("ads_interval").DoubleValue(), 45.0);
    host::Clock::Advance(1);
    fetchAndActivate(std::chrono::seconds(3600));
    EXPECT_TRUE(activated->value);
    EXPECT_EQ(backend.GetValue("ads_interval").DoubleValue(), 60.0);
}

TEST_F(LocalAnalyticsBackendTest, MissingOrBrokenServerFileIsAFailedFetchThatKeepsTheDefaults) {
    // The last: a value 100,000 arrays deep, past what any walk over the value may recurse.
    const std::string deep = R"({"ads_interval": )" + std::string(100000, '[') + std::string(100000, ']') + "}";
    // Four inputs: no file, text that does not parse, valid JSON that is an array instead of an
    // object, and the deeply nested value.
    for (const std::optional<std::string>& text : {std::optional<std::string>(), std::optional<std::string>("{ broken"),
                                                   std::optional<std::string>("[1, 2]"), std::optional(deep)}) {
        // Names the input in a failure message, cut to 30 characters because the last one is over
        // 200,000 long.
        SCOPED_TRACE(text ? text->substr(0, 30) : "no file");
        // Removed in every round, so that the first case really has no file and the others start
        // from their own text.
        std::filesystem::remove(settings.serverFile);
        if (text) WriteServer(*text);
        host::LogCapture log;
        LocalAnalyticsBackend backend(settings);
        std::optional<TaskResult<bool>> defaults, fetched, activated;
        backend.SetDefaultsAsync({{"ads_interval", std::int64_t{30}}}, Into(defaults));
        backend.FetchAsync(std::chrono::seconds(0), Into(fetched));
        engine.RunFrame();
        ASSERT_TRUE(fetched);
        EXPECT_TRUE(fetched->IsFaulted());
        EXPECT_EQ(backend.Info().lastFetchStatus, LastFetchStatus::Failure);
        EXPECT_TRUE(log.Contains("Remote config fetch failed", host::LogLevel::Error));
        // Activating after a failed fetch has nothing to apply, so the default of 30 must still be
        // there.
        backend.ActivateAsync(Into(activated));
        engine.RunFrame();
        EXPECT_EQ(backend.GetValue("ads_interval").DoubleValue(), 30.0);
    }
}

TEST_F(LocalAnalyticsBackendTest, EventsAreWrittenOneLineEachWithParametersInOrder) {
    LocalAnalyticsBackend backend(settings);
    backend.LogEvent("ad_impression", {{"ad_platform", std::string("Admob")}, {"value", 0.0123}, {"currency", std::string("USD")}});
    backend.LogEvent("ads_reward_click", {});
    // Read without running a frame and with the backend still alive, so each line must be complete
    // when LogEvent returns.
    const auto lines = EventLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "ad_impression");
    EXPECT_EQ(lines[0]["params"]["ad_platform"], "Admob");
    EXPECT_DOUBLE_EQ(lines[0]["params"]["value"].get<double>(), 0.0123);
    EXPECT_EQ(lines[0]["params"].begin().key(), "ad_platform");
    EXPECT_EQ(lines[1]["event"], "ads_reward_click");
    EXPECT_TRUE(lines[1]["params"].empty());
}

TEST_F(LocalAnalyticsBackendTest, BadNamesAndUnwritableFilesThrow) {
    LocalAnalyticsBackend backend(settings);
    EXPECT_THROW(backend.LogEvent("", {}), std::invalid_argument);
    EXPECT_THROW(backend.LogEvent("9lives", {}), std::invalid_argument);
    // The event name is fine and only the parameter name is bad. Since the file stays empty, names
    // are checked before anything is written.
    EXPECT_THROW(backend.LogEvent("ok", {{"bad name", 1.0}}), std::invalid_argument);
    EXPECT_TRUE(EventLines().empty());

    LocalAnalyticsSettings unwritable = settings;
    // The folder does not exist and is not created. Constructing the backend still succeeds; the
    // error appears only with the first event.
    unwritable.eventsFile = dir / "missing-folder" / "events.jsonl";
    LocalAnalyticsBackend broken(unwritable);
    EXPECT_THROW(broken.LogEvent("ok", {}), std::runtime_error);
}

TEST_F(LocalAnalyticsBackendTest, DependencyAnswersAndFaultsAreSettings) {
    settings.dependencyStatus = DependencyStatus::UnavailableMissing;
    LocalAnalyticsBackend missing(settings);
    // Set after the first backend was built, which is expected to go on giving its own answer. In
    // the second, the fault wins over the status that is still set, and its text becomes the
    // error.
    settings.dependencyFault = "no play services";
    LocalAnalyticsBackend faulted(settings);
    std::optional<TaskResult<DependencyStatus>> a, b;
    missing.CheckAndFixDependenciesAsync(Into(a));
    faulted.CheckAndFixDependenciesAsync(Into(b));
    engine.RunFrame();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->value, DependencyStatus::UnavailableMissing);
    EXPECT_TRUE(b->IsFaulted());
    EXPECT_EQ(b->error, "no play services");
}

}  // namespace
}  // namespace quintet::platform
