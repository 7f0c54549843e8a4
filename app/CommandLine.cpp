#include "CommandLine.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <system_error>

namespace quintet {

namespace {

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

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine result;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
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
            if (!std::isfinite(minutes) || minutes <= 0.0 || minutes > 1.0e6) {
                throw std::invalid_argument("--minutes must be above 0 and at most 1000000");
            }
            result.minutes = minutes;
        } else if (option == "--seed") {
            result.seed = ParseNumber<std::uint64_t>(option, value());
        } else if (option == "--data") {
            result.dataFolder = value();
            if (result.dataFolder->empty()) throw std::invalid_argument("--data needs a folder");
        } else if (option == "--assets") {
            result.assetsFolder = value();
            if (!std::filesystem::is_directory(*result.assetsFolder)) {
                throw std::invalid_argument("--assets: '" + result.assetsFolder->string() + "' is not a folder");
            }
        } else if (option == "--memory") {
            result.memoryOnly = true;
        } else {
            throw std::invalid_argument("unknown option '" + option + "' (see --help)");
        }
    }
    return result;
}

const char* UsageText() {
    return "usage: quintet [options]\n"
           "Runs the game headless at a fixed step of 1/60 s on a simulated clock.\n"
           "  --minutes M   simulated minutes to run (default 10)\n"
           "  --frames N    frames to run instead of minutes\n"
           "  --seed S      seed of the random generator (default 1)\n"
           "  --data DIR    folder of the player's data (default $QUINTET_DATA, else\n"
           "                $XDG_DATA_HOME/quintet, else ~/.local/share/quintet)\n"
           "  --memory      keep the player's data in memory only\n"
           "  --assets DIR  folder of the game's content (default $QUINTET_ASSETS, else the built-in one)\n"
           "  --help        this text\n";
}

}  // namespace quintet
