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
}

TEST(CommandLine, ReadsEveryOption) {
    const CommandLine command =
        ParseCommandLine({"--frames", "120", "--seed", "42", "--data", "/tmp/q", "--memory", "--minutes", "2.5"});
    EXPECT_EQ(command.frames, 120);
    EXPECT_EQ(command.seed, 42u);
    EXPECT_EQ(command.dataFolder->string(), "/tmp/q");
    EXPECT_TRUE(command.memoryOnly);
    EXPECT_DOUBLE_EQ(command.minutes, 2.5);
}

TEST(CommandLine, RejectsBadValuesWithAMessage) {
    const std::vector<std::vector<std::string>> bad = {
        {"--frames", "ten"}, {"--frames", "0"},   {"--frames"},          {"--minutes", "-1"},
        {"--minutes", "nan"}, {"--seed", "-3"},   {"--seed", "12x"},     {"--bogus"},
        {"--assets", "/definitely/not/here"},      {"--data", ""},
    };
    for (const auto& arguments : bad) {
        EXPECT_THROW(ParseCommandLine(arguments), std::invalid_argument) << arguments[0];
    }
}
