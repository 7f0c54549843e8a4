#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "host/time/Clock.h"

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
    // Simulated hours to play (--hours, or --days times 24), one frame per simulated second;
    // takes the place of minutes and frames.
    std::optional<double> hours;
    // Where the simulated clock starts; none: the real date and time at the start of the run.
    std::optional<host::DateTime> clock;
    // Instead of a run: write the text under a preference key to a file (--export-save KEY FILE),
    // or put a file's text back as the save (--import-save FILE).
    std::optional<std::string> exportKey;
    std::optional<std::filesystem::path> exportFile;
    std::optional<std::filesystem::path> importFile;
    // "--ui text": play in the text view (commands from the standard input, or the script).
    bool textView = false;
    std::optional<std::filesystem::path> script;
    // "--dev": the developer's tools (the HUD's debug keys and its developer panel); off unless given.
    bool developer = false;
};

// "YYYY-MM-DD", optionally followed by a blank or 'T' and "HH:MM" or "HH:MM:SS"; none otherwise.
std::optional<host::DateTime> ParseClockText(const std::string& text);

// Throws std::invalid_argument with a one-line message for an unknown option or a bad value.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

const char* UsageText();

}  // namespace quintet
