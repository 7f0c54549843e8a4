#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "data/GameData.h"
#include "host/engine/Engine.h"
#include "host/log/Log.h"
#include "host/object/GameObject.h"
#include "host/storage/internal/PreferenceStore.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"

namespace quintet::test {
namespace {

struct TempFolder {
    std::filesystem::path path;
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quintet-kill-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

struct RunResult {
    std::string output;
    int status = 0;
};

// Starts the game on `folder`, lets it play for `runFor` (or, with none, until it has reported
// `hours` hours, noting when each line came in `hourTimes`), then sends `signal`.
RunResult RunAndSignal(const std::filesystem::path& folder, std::optional<std::chrono::microseconds> runFor,
                       int signal, int hours = 1, std::vector<std::chrono::microseconds>* hourTimes = nullptr) {
    const auto started = std::chrono::steady_clock::now();
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("pipe failed");
    const std::string binary = std::string(QUINTET_BUILD_DIR) + "/quintet";
    const std::string data = folder.string();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDERR_FILENO);
        close(pipeEnds[0]);
        execl(binary.c_str(), binary.c_str(), "--data", data.c_str(), "--hours", "80000", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeEnds[1]);
    RunResult result;
    char buffer[4096];
    ssize_t n = 0;
    if (runFor) {
        std::this_thread::sleep_for(*runFor);
    } else {
        int reported = 0;
        std::size_t line = 0;  // the first line not yet read
        while (reported < hours && (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0) {
            result.output.append(buffer, static_cast<std::size_t>(n));
            for (std::size_t end; (end = result.output.find('\n', line)) != std::string::npos; line = end + 1) {
                if (result.output.compare(line, 5, "hour ") != 0) continue;
                ++reported;
                if (hourTimes != nullptr) {
                    hourTimes->push_back(
                        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started));
                }
            }
        }
    }
    kill(pid, signal);
    while ((n = read(pipeEnds[0], buffer, sizeof buffer)) > 0) result.output.append(buffer, static_cast<std::size_t>(n));
    close(pipeEnds[0]);
    waitpid(pid, &result.status, 0);
    return result;
}

// The best level of the last hour the run reported; -1 when it reported none.
int LastReportedLevel(const std::string& output) {
    // Only whole lines count: a kill can cut the last one short. Level lines come between the
    // hourly ones, so the last whole hourly line is the one read.
    const std::size_t end = output.rfind('\n');
    if (end == std::string::npos) return -1;
    std::size_t lineEnd = end;
    while (true) {
        const std::size_t before = lineEnd == 0 ? std::string::npos : output.rfind('\n', lineEnd - 1);
        const std::size_t lineStart = before == std::string::npos ? 0 : before + 1;
        const std::string_view line(output.data() + lineStart, lineEnd - lineStart);
        if (line.rfind("hour ", 0) == 0) {
            const std::size_t at = line.rfind(", level ");
            return at == std::string_view::npos ? -1 : std::atoi(line.data() + at + 8);
        }
        if (before == std::string::npos) return -1;
        lineEnd = before;
    }
}

class KillTest : public ::testing::Test {
protected:
    KillTest() {
        host::Log::SetConsoleEnabled(false);
        host::GameObject::Create("EventManager").AddComponent<EventManager>();
        host::GameObject::Create("GameData").AddComponent<GameData>();
    }
    ~KillTest() override { host::Log::SetConsoleEnabled(true); }

    // The committed save as a new start reads it; fails the test when it does not load.
    int CommittedLevel(const std::filesystem::path& folder, bool& hasSave) {
        auto store = host::PreferenceStore::OpenFile(folder / host::PreferenceStore::kFileName);
        EXPECT_FALSE(store.HasKey(std::string(ProfileManager::kCorruptKeyPrefix) + "1"));
        const std::string text = store.GetString(PlayerProfile::kSaveKey, "");
        hasSave = !text.empty();
        if (!hasSave) return -1;
        PlayerProfile profile;
        try {
            profile.ReadSaveText(text);
        } catch (const std::exception& error) {
            ADD_FAILURE() << "the committed save does not load: " << error.what();
            return -1;
        }
        return profile.pw;
    }

    host::Engine m_Engine;
};

TEST_F(KillTest, AKilledGameAlwaysFindsItsLastCommittedSaveWhole) {
    TempFolder folder;
    // The kill points spread over the time this build takes to reach its first hour, measured
    // on a folder of its own, so that a slow (sanitizer, loaded) build is killed as often
    // between saves as a fast one. The same run's second hour gives the time of each hour after:
    // what the trials should reach at this build's speed. A returning player's first hour takes
    // what a new player's does (loading the save is a few milliseconds of it).
    constexpr int kCalibrationHours = 2;
    TempFolder calibration;
    std::vector<std::chrono::microseconds> hours;
    RunAndSignal(calibration.path, std::nullopt, SIGKILL, kCalibrationHours, &hours);
    ASSERT_GE(hours.size(), static_cast<std::size_t>(kCalibrationHours));
    const auto firstHour = hours.front();
    const double hourMicros = std::max(1.0, double((hours[1] - hours[0]).count()));
    std::mt19937 random(20261227);
    std::uniform_int_distribution<long long> runMicros(firstHour.count() / 4, firstHour.count() * 2);
    int committed = -1, trialsWithSave = 0, hoursReported = 0;
    // At this build's speed: the trials killed after their first hour, and the hours all trials play.
    int trialsPastAnHour = 0;
    long long hoursExpected = 0;
    // Real battles make an hour of play take many seconds (a minute and a half under the
    // sanitizers): as many trials as fit in about a minute, at least 6 (3 under the sanitizers,
    // whose build kills the same save code), at most 200.
#if defined(__SANITIZE_ADDRESS__)
    constexpr int kLeastTrials = 3;
#else
    constexpr int kLeastTrials = 6;
#endif
    const double trialSeconds = 1.125 * double(firstHour.count()) / 1e6 + 0.05;
    const int trials = std::clamp(static_cast<int>(60.0 / trialSeconds), kLeastTrials, 200);
    const auto start = std::chrono::steady_clock::now();
    for (int trial = 0; trial < trials; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        const long long killAt = runMicros(random);
        if (killAt >= firstHour.count()) {
            ++trialsPastAnHour;
            hoursExpected += 1 + static_cast<long long>(double(killAt - firstHour.count()) / hourMicros);
        }
        const RunResult run = RunAndSignal(folder.path, std::chrono::microseconds(killAt), SIGKILL);
        ASSERT_TRUE(WIFSIGNALED(run.status) && WTERMSIG(run.status) == SIGKILL)
            << "the game ended before the kill: "
            << (WIFSIGNALED(run.status) ? "signal " + std::to_string(WTERMSIG(run.status))
                                        : "exit " + std::to_string(WEXITSTATUS(run.status)));
        const int reported = LastReportedLevel(run.output);
        if (reported >= 0) ++hoursReported;
        bool hasSave = false;
        const int level = CommittedLevel(folder.path, hasSave);
        if (reported >= 0) {
            ASSERT_TRUE(hasSave);
            // Each reported hour comes after its background save was committed.
            EXPECT_GE(level, reported);
        }
        if (hasSave) {
            ++trialsWithSave;
            EXPECT_GE(level, committed);  // a reopened game never loses committed progress
            committed = level;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("kill test: %d kills in %.1f s (first hour after %.1f ms, then one "
                "every %.1f ms); %d found a save, %d reported an hour (%d expected), best level %d (%lld hours "
                "expected)\n",
                trials, seconds, firstHour.count() / 1000.0, hourMicros / 1000.0,
                trialsWithSave, hoursReported, trialsPastAnHour, committed, hoursExpected);
    // Each hour played wins a level. Half of what this build's speed gives leaves room for a
    // machine busier during the trials than during the calibration.
    EXPECT_GE(hoursReported, trialsPastAnHour / 2);
    EXPECT_GE(committed, hoursExpected / 2);
}

TEST_F(KillTest, SigtermAndSigintSaveBeforeTheyEnd) {
    for (int signal : {SIGTERM, SIGINT}) {
        TempFolder folder;
        const RunResult run = RunAndSignal(folder.path, std::nullopt, signal);  // once it has played an hour
        ASSERT_TRUE(WIFEXITED(run.status)) << "signal " << signal;
        EXPECT_EQ(WEXITSTATUS(run.status), 0);
        bool hasSave = false;
        const int level = CommittedLevel(folder.path, hasSave);
        ASSERT_TRUE(hasSave);
        // The quit save holds the level won after the last reported hour too.
        EXPECT_GE(level, LastReportedLevel(run.output));
        auto store = host::PreferenceStore::OpenFile(folder.path / host::PreferenceStore::kFileName);
        EXPECT_FALSE(store.HasUnsavedChanges());
    }
}

}  // namespace
}  // namespace quintet::test
