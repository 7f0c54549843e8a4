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
    const std::size_t end = output.rfind('\n');
    const std::size_t start = end == std::string::npos || end == 0 ? std::string::npos : output.rfind('\n', end - 1);
    const std::string text = output.substr(start == std::string::npos ? 0 : start + 1);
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

}  // namespace
