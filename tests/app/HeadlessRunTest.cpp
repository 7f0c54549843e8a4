#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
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

std::smatch LastHour(const std::string& output, std::smatch& match) {
    static const std::regex kLine(R"(hour (\d+): (\S+ \S+), gold (\S+), gems (\d+), heroes (\d+), level (\d+), days played (\d+)\n$)");
    EXPECT_TRUE(std::regex_search(output, match, kLine)) << output.substr(output.size() > 300 ? output.size() - 300 : 0);
    return match;
}

// A player over several runs: the days count on, and the time between runs is time away.
TEST(HeadlessRun, PlaysOnePlayerForDaysAcrossRuns) {
    std::string pattern = (std::filesystem::temp_directory_path() / "quintet-run-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::string data = "--data " + pattern;

    std::smatch first;
    const std::string one = RunGame(data + " --days 2 --clock 2025-01-01T08:00");
    LastHour(one, first);
    EXPECT_EQ(first[1], "48");
    EXPECT_EQ(first[2], "01/03/2025 08:00:00");
    EXPECT_EQ(first[7], "2");

    std::smatch second;
    const std::string two = RunGame(data + " --hours 24 --clock 2025-01-05T08:00");
    LastHour(two, second);
    EXPECT_GT(std::stoi(second[6]), std::stoi(first[6]));  // the same player goes on
    EXPECT_EQ(second[7], "4");                             // two days away, one more played

    std::filesystem::remove_all(pattern);
}

}  // namespace
