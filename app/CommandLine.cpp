/*
 * Turns the process's argument strings into a CommandLine, or throws an exception whose message
 * names the problem. One left-to-right pass matches each option, takes the values it needs from
 * the arguments after it and checks them on their own. Rules between options wait until the pass
 * is over, so --script may come before --ui text. Dates go through a parser that returns no value
 * on bad text, which the pass turns into an error.
 */
#include "CommandLine.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <system_error>

namespace quintet {

namespace {

// from_chars takes no leading blank or plus sign and ignores the locale. An out-of-range number
// sets error, and "12x" stops at the x, so ptr differs from end and the text is refused. For an
// unsigned Number "-1" is refused too, instead of wrapping round. For double, "inf" and "nan"
// parse, so callers test the result with isfinite.
template <class Number>
Number ParseNumber(const std::string& option, const std::string& text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || ptr != end) {
        throw std::invalid_argument(option + ": '" + text + "' is not a valid number");
    }
    return value;
}

}  // namespace

// The widths in the scan formats are upper limits, so "2024-1-5" is accepted as well as
// "2024-01-05". A date without a time means midnight.
std::optional<host::DateTime> ParseClockText(const std::string& text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, used = 0;
    // %n stores how many characters were read and does not count towards the result, so 3 means a
    // full date; for "2024-05-01" used is 10.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%n", &year, &month, &day, &used) != 3) return std::nullopt;
    const std::string rest = text.substr(static_cast<std::size_t>(used));
    if (!rest.empty()) {
        if (rest[0] != 'T' && rest[0] != ' ') return std::nullopt;
        int timeUsed = 0;
        const std::string time = rest.substr(1);
        // The longer form is tried first. "12:30" fills two fields here, so the scan starts again
        // from the beginning of the time without seconds.
        if (std::sscanf(time.c_str(), "%2d:%2d:%2d%n", &hour, &minute, &second, &timeUsed) != 3) {
            second = 0;
            if (std::sscanf(time.c_str(), "%2d:%2d%n", &hour, &minute, &timeUsed) != 2) return std::nullopt;
        }
        // Refuses text left over after the time: "12:30:45Z" reads 8 of 9 characters, and "12:30:"
        // reads 5 of 6.
        if (static_cast<std::size_t>(timeUsed) != time.size()) return std::nullopt;
    }
    // ok() knows the month lengths and leap years, so 2023-02-29 is refused. %2d can also read
    // "-1", whose sign the casts to unsigned lose; the tests on the plain ints below catch that.
    const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                           std::chrono::day{static_cast<unsigned>(day)}};
    if (year < 1970 || year > 9999 || month < 1 || day < 1 || !date.ok() || hour < 0 || hour > 23 || minute < 0 ||
        minute > 59 || second < 0 || second > 59) {
        return std::nullopt;
    }
    return host::MakeDateTime(year, month, day, hour, minute, second);
}

// Expects the arguments without the program name. A repeated option overwrites its earlier value,
// and --help does not stop the pass, so a bad option after it still throws.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine result;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // Moves i on, so the loop does not read the value as an option. The next argument is taken
        // whatever it looks like: "--data --memory" names a folder "--memory". Call it once per
        // value.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= arguments.size()) throw std::invalid_argument(option + " needs a value");
            return arguments[++i];
        };
        if (option == "--help" || option == "-h") {
            result.help = true;
        } else if (option == "--frames") {
            const auto frames = ParseNumber<long long>(option, value());
            if (frames < 1) throw std::invalid_argument("--frames must be at least 1");
            result.frames = frames;
        } else if (option == "--minutes") {
            const auto minutes = ParseNumber<double>(option, value());
            // isfinite is needed because a NaN makes both comparisons false and would slip
            // through.
            if (!std::isfinite(minutes) || minutes <= 0.0 || minutes > 1.0e6) {
                throw std::invalid_argument("--minutes must be above 0 and at most 1000000");
            }
            result.minutes = minutes;
        } else if (option == "--seed") {
            result.seed = ParseNumber<std::uint64_t>(option, value());
        } else if (option == "--data") {
            result.dataFolder = value();
            // Tests for an empty name alone; unlike --assets, a folder that does not exist is
            // accepted here.
            if (result.dataFolder->empty()) throw std::invalid_argument("--data needs a folder");
        } else if (option == "--assets") {
            result.assetsFolder = value();
            if (!std::filesystem::is_directory(*result.assetsFolder)) {
                throw std::invalid_argument("--assets: '" + result.assetsFolder->string() + "' is not a folder");
            }
        } else if (option == "--hours" || option == "--days") {
            const auto amount = ParseNumber<double>(option, value());
            const double hours = option == "--days" ? amount * 24.0 : amount;
            // Both options are checked in hours, so --days 3650 gives 87600, the highest value
            // allowed. They share one field, and the later one wins.
            if (!std::isfinite(hours) || hours <= 0.0 || hours > 24.0 * 3650.0) {
                throw std::invalid_argument(option + " must be above 0 and at most ten years");
            }
            result.hours = hours;
        } else if (option == "--clock") {
            const std::string& text = value();
            result.clock = ParseClockText(text);
            if (!result.clock) {
                throw std::invalid_argument("--clock: '" + text + "' is not a date (YYYY-MM-DD[THH:MM[:SS]])");
            }
        } else if (option == "--memory") {
            result.memoryOnly = true;
        } else if (option == "--export-save") {
            // The two calls must stay in this order: the first takes KEY, the second FILE.
            result.exportKey = value();
            result.exportFile = value();
            if (result.exportKey->empty() || result.exportFile->empty())
                throw std::invalid_argument("--export-save needs a key and a file");
        } else if (option == "--import-save") {
            result.importFile = value();
            if (result.importFile->empty()) throw std::invalid_argument("--import-save needs a file");
        } else if (option == "--ui") {
            if (value() != "text") throw std::invalid_argument("--ui: the one view is 'text'");
            result.textView = true;
        } else if (option == "--script") {
            result.script = value();
            // Refuses folders and pipes as well as missing files.
            if (!std::filesystem::is_regular_file(*result.script)) {
                throw std::invalid_argument("--script: '" + result.script->string() + "' is not a file");
            }
        } else if (option == "--dev") {
            result.developer = true;
        } else {
            throw std::invalid_argument("unknown option '" + option + "' (see --help)");
        }
    }
    // Run handles the export first and returns, so an import given with it would be dropped
    // without a word.
    if (result.exportKey && result.importFile)
        throw std::invalid_argument("--export-save and --import-save are separate steps: give one");
    // The script is read in the text view alone; without this test a plain run would ignore it.
    if (result.script && !result.textView) throw std::invalid_argument("--script plays in the text view: add --ui text");
    // With --memory the engine options get no preference file, so a transfer would have no stored
    // save to work on.
    if ((result.exportKey || result.importFile) && result.memoryOnly)
        throw std::invalid_argument("--export-save and --import-save work on the player's data folder, not --memory");
    return result;
}

// The defaults here are written by hand: 10 minutes and seed 1 repeat CommandLine's initialisers,
// and 1/60 s repeats kStep in main.cpp. Change them together.
const char* UsageText() {
    return "usage: quintet [options]\n"
           "Runs the game headless at a fixed step of 1/60 s on a simulated clock.\n"
           "  --minutes M   simulated minutes to run (default 10)\n"
           "  --frames N    frames to run instead of minutes\n"
           "  --hours H     play H simulated hours of the campaign's battles as a player who\n"
           "                comes and goes, with a line per level, one per hour and a summary\n"
           "  --days D      the same for D simulated days\n"
           "  --clock DATE  start the simulated clock at DATE (YYYY-MM-DD[THH:MM[:SS]]) instead\n"
           "                of the real date and time\n"
           "  --seed S      seed of the random generator (default 1)\n"
           "  --data DIR    folder of the player's data (default $QUINTET_DATA, else\n"
           "                $XDG_DATA_HOME/quintet, else ~/.local/share/quintet)\n"
           "  --memory      keep the player's data in memory only\n"
           "  --export-save KEY FILE\n"
           "                write the text kept under KEY (SuperFetch.corrupt.1, say) to the new\n"
           "                file FILE, and run nothing\n"
           "  --import-save FILE\n"
           "                make the text of FILE the save, if the game can load it; the save it\n"
           "                replaces is kept under SuperFetch.replaced.N. Runs nothing\n"
           "  --ui text     play in the text view: the screen as text, one command a line\n"
           "                (N taps button N, b back, w SECONDS, tab NAME, expect TEXT, ...)\n"
           "  --script FILE with --ui text: run the commands of FILE and exit, 1 when one\n"
           "                was refused\n"
           "  --dev         the developer's tools: the HUD's debug keys A and B and its\n"
           "                developer panel (off by default, the text view included)\n"
           "  --assets DIR  folder of the game's content (default $QUINTET_ASSETS, else the built-in one)\n"
           "  --help        this text\n";
}

}  // namespace quintet
