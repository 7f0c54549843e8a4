#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace {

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

struct HourLine {
    int hour = -1;
    std::string clock;
    int gems = 0, heroes = 0, level = 0, days = 0;
};

HourLine LastHour(const std::string& output) {
    HourLine line;
    const std::size_t at = output.rfind("\nhour ");
    const std::size_t start = at == std::string::npos ? 0 : at + 1;
    const std::string text = output.substr(start, output.find('\n', start) - start);
    char date[16] = {}, time[16] = {}, gold[32] = {};
    const int read = std::sscanf(text.c_str(), "hour %d: %15s %15[^,], gold %31[^,], gems %d, heroes %d, level %d, days played %d",
                                 &line.hour, date, time, gold, &line.gems, &line.heroes, &line.level, &line.days);
    EXPECT_EQ(read, 8) << text;
    line.clock = std::string(date) + " " + time;
    return line;
}

// A player over several runs: the days count on, and the time between runs is time away.
TEST(HeadlessRun, PlaysOnePlayerForDaysAcrossRuns) {
    std::string pattern = (std::filesystem::temp_directory_path() / "quintet-run-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::string data = "--data " + pattern;

    const HourLine first = LastHour(RunGame(data + " --days 2 --clock 2025-01-01T08:00"));
    EXPECT_EQ(first.hour, 48);
    EXPECT_EQ(first.clock, "01/03/2025 08:00:00");
    EXPECT_EQ(first.days, 2);

    const HourLine second = LastHour(RunGame(data + " --hours 24 --clock 2025-01-05T08:00"));
    EXPECT_GT(second.level, first.level);  // the same player goes on
    EXPECT_EQ(second.days, 4);             // two days away, one more played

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
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << output;
    EXPECT_NE(output.find("levels/World_2.json"), std::string::npos) << output;
    EXPECT_FALSE(std::filesystem::exists(data / "preferences.db"));
    std::filesystem::remove_all(pattern);
}

}  // namespace
