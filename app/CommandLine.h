#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quintet {

// What the quintet executable was asked to do.
struct CommandLine {
    bool help = false;
    // Exactly one of the two bounds the run; minutes are simulated minutes.
    std::optional<long long> frames;
    double minutes = 10.0;
    std::uint64_t seed = 1;
    std::optional<std::filesystem::path> dataFolder;
    std::optional<std::filesystem::path> assetsFolder;
    bool memoryOnly = false;
};

// Throws std::invalid_argument with a one-line message for an unknown option or a bad value.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

const char* UsageText();

}  // namespace quintet
