/*
 * Checks how ParseCommandLine turns a list of argument strings into a CommandLine value: the
 * defaults, the options it reads, and the input it refuses by throwing std::invalid_argument. Each
 * test parses its own lists, so no state passes between them and their order does not matter.
 */
#include "CommandLine.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace quintet;

TEST(CommandLine, DefaultsRunTenSimulatedMinutes) {
    const CommandLine command = ParseCommandLine({});
    EXPECT_FALSE(command.help);
    EXPECT_FALSE(command.frames.has_value());
    EXPECT_DOUBLE_EQ(command.minutes, 10.0);
    EXPECT_EQ(command.seed, 1u);
    EXPECT_FALSE(command.developer);
}

TEST(CommandLine, TheDeveloperToolsComeOnlyWithTheirFlag) {
    EXPECT_FALSE(ParseCommandLine({"--ui", "text"}).developer);
    EXPECT_TRUE(ParseCommandLine({"--dev"}).developer);
    EXPECT_TRUE(ParseCommandLine({"--ui", "text", "--dev"}).developer);
}

TEST(CommandLine, ReadsEveryOption) {
    const CommandLine command =
        ParseCommandLine({"--frames", "120", "--seed", "42", "--data", "/tmp/q", "--memory", "--minutes", "2.5"});
    // An empty optional never equals 120, so this also proves that the option was seen.
    EXPECT_EQ(command.frames, 120);
    EXPECT_EQ(command.seed, 42u);
    EXPECT_EQ(command.dataFolder->string(), "/tmp/q");
    EXPECT_TRUE(command.memoryOnly);
    EXPECT_DOUBLE_EQ(command.minutes, 2.5);
}

TEST(CommandLine, RejectsBadValuesWithAMessage) {
    // Each row breaks one rule. "nan" and "-3" need rows of their own: the standard conversions
    // accept "nan" and let an unsigned number wrap from "-3", and a test such as value <= 0 is
    // false for nan.
    const std::vector<std::vector<std::string>> bad = {
        {"--frames", "ten"}, {"--frames", "0"},   {"--frames"},          {"--minutes", "-1"},
        {"--minutes", "nan"}, {"--seed", "-3"},   {"--seed", "12x"},     {"--bogus"},
        {"--assets", "/definitely/not/here"},      {"--data", ""},
    };
    for (const auto& arguments : bad) {
        EXPECT_THROW(ParseCommandLine(arguments), std::invalid_argument) << arguments[0];
    }
}

TEST(CommandLine, HoursDaysAndTheClock) {
    EXPECT_DOUBLE_EQ(*ParseCommandLine({"--hours", "5"}).hours, 5.0);
    // Days land in the same field as hours: 2 * 24 = 48.
    EXPECT_DOUBLE_EQ(*ParseCommandLine({"--days", "2"}).hours, 48.0);
    EXPECT_FALSE(ParseCommandLine({}).hours.has_value());
    EXPECT_EQ(*ParseCommandLine({"--clock", "2025-12-31"}).clock, host::MakeDateTime(2025, 12, 31));
    EXPECT_EQ(*ParseCommandLine({"--clock", "2025-12-31T23:59:30"}).clock, host::MakeDateTime(2025, 12, 31, 23, 59, 30));
    EXPECT_EQ(*ParseCommandLine({"--clock", "2025-01-02 08:05"}).clock, host::MakeDateTime(2025, 1, 2, 8, 5, 0));
    // Every row has two strings, which bad[1] in the message relies on. "2025-02-30" is well
    // formed but no such day exists, and 1e9 hours is a valid number that is still refused.
    for (const std::vector<std::string>& bad :
         std::vector<std::vector<std::string>>{{"--hours", "0"}, {"--days", "-1"}, {"--hours", "1e9"},
                                               {"--clock", "2025-02-30"}, {"--clock", "tomorrow"},
                                               {"--clock", "2025-01-01T25:00"}, {"--clock", "2025-01-01Tx"}}) {
        EXPECT_THROW(ParseCommandLine(bad), std::invalid_argument) << bad[0] << " " << bad[1];
    }
}

TEST(CommandLine, TheSaveCommandsTakeTheirValuesAndStandAlone) {
    const CommandLine out = ParseCommandLine({"--data", "/tmp/q", "--export-save", "SuperFetch.corrupt.1", "old.json"});
    EXPECT_EQ(*out.exportKey, "SuperFetch.corrupt.1");
    EXPECT_EQ(out.exportFile->string(), "old.json");
    EXPECT_EQ(ParseCommandLine({"--import-save", "old.json"}).importFile->string(), "old.json");
    // The rows leave out a file, give an empty key, or mix a save command with another one or with
    // --memory.
    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
             {"--export-save", "SuperFetch.corrupt.1"}, {"--export-save", "", "old.json"}, {"--import-save"},
             {"--import-save", "a.json", "--export-save", "k", "b.json"}, {"--memory", "--import-save", "a.json"}}) {
        EXPECT_THROW(ParseCommandLine(bad), std::invalid_argument) << bad[0];
    }
}
