/*
 * Runs the built quintet executable as a child process through popen and judges it from outside,
 * by its output, its exit status and the files it leaves. The first test plays twice on one data
 * folder and compares the closing summaries, so the second run depends on what the first one
 * saved. The other test hands over a damaged copy of the assets and expects the executable to
 * stop. Each test makes its own temporary folder and removes it at the end, a step that a failed
 * ASSERT skips.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace {

// Returns standard output only; standard error is thrown away. A run that fails to start gives an
// empty string, which LastSummary then reports.
std::string RunGame(const std::string& arguments) {
    const std::string command = std::string(QUINTET_BUILD_DIR) + "/quintet " + arguments + " 2>/dev/null";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return output;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
    EXPECT_EQ(pclose(pipe), 0) << command;
    return output;
}

struct Summary {
    int won = -1, lost = -1, best = -1;
};

Summary LastSummary(const std::string& output) {
    Summary summary;
    const std::size_t at = output.rfind("played: ");
    EXPECT_NE(at, std::string::npos) << output;
    // EXPECT_NE does not stop the function, so without this return sscanf would read from an
    // offset of npos.
    if (at == std::string::npos) return summary;
    EXPECT_EQ(std::sscanf(output.c_str() + at, "played: %d levels won, %d lost, best level %d", &summary.won,
                          &summary.lost, &summary.best),
              3)
        << output.substr(at);
    return summary;
}

// A new player fights real battles: past level 5 within 15 simulated minutes, a line per level;
// a second run goes on with the same player.
TEST(HeadlessRun, ANewPlayerFightsPastLevelFiveAndTheNextRunGoesOn) {
    // mkdtemp replaces the X's in place, so the string must be writable and afterwards names the
    // real folder.
    std::string pattern = (std::filesystem::temp_directory_path() / "quintet-run-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::string data = "--data " + pattern;

    const std::string first = RunGame(data + " --hours 0.25 --clock 2025-01-01T08:00 --seed 3");
    const Summary one = LastSummary(first);
    EXPECT_GT(one.best, 5) << first;
    EXPECT_NE(first.find("level 1: won after "), std::string::npos) << first;
    EXPECT_NE(first.find(", battle gold "), std::string::npos);
    EXPECT_NE(first.find(", line-up levels "), std::string::npos);

    // 0.05 hours is 3 simulated minutes, on a clock that starts an hour after the first run's.
    const std::string second = RunGame(data + " --hours 0.05 --clock 2025-01-01T09:00 --seed 4");
    const Summary two = LastSummary(second);
    EXPECT_GE(two.best, one.best);  // the same player goes on
    EXPECT_EQ(second.find("level 1: "), std::string::npos) << second;

    std::filesystem::remove_all(pattern);
}

// A content set with a broken layout is refused before the run, and the data folder stays as it was.
TEST(HeadlessRun, ABrokenContentSetStopsTheStartWithExitOne) {
    std::string pattern = (std::filesystem::temp_directory_path() / "quintet-content-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path assets = std::filesystem::path(pattern) / "assets";
    std::filesystem::copy(QUINTET_ASSETS_DIR, assets, std::filesystem::copy_options::recursive);
    std::filesystem::remove(assets / "levels" / "World_2.json");
    {
        std::FILE* broken = std::fopen((assets / "levels" / "World_2.json").c_str(), "w");
        ASSERT_NE(broken, nullptr);
        std::fputs("{\"world\": 2, \"waveConfigs\": []}", broken);
        std::fclose(broken);
    }
    const std::filesystem::path data = std::filesystem::path(pattern) / "player";
    const std::string command = std::string(QUINTET_BUILD_DIR) + "/quintet --assets " + assets.string() +
                                " --data " + data.string() + " --frames 10 2>&1";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    const int status = pclose(pipe);
    // popen runs a shell, which turns a child's death by signal into a status above 128, so asking
    // for exactly 1 also rules out a crash.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << output;
    EXPECT_NE(output.find("levels/World_2.json"), std::string::npos) << output;
    EXPECT_FALSE(std::filesystem::exists(data / "preferences.db"));
    std::filesystem::remove_all(pattern);
}

}  // namespace
