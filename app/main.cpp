#include <csignal>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "game/Game.h"
#include "game/HeadlessPlayer.h"
#include "game/SaveTransfer.h"
#include "game/StartupContent.h"
#include "host/app/Application.h"
#include "host/engine/Engine.h"
#include "host/scene/Scene.h"
#include "host/scene/SceneManager.h"
#include "host/storage/DataFolder.h"
#include "host/storage/internal/PreferenceStore.h"
#include "host/time/Time.h"
#include "host/ui/TextView.h"
#include "host/ui/UiDriver.h"

namespace quintet {
namespace {

constexpr double kStep = 1.0 / 60.0;
// The start-up scenes take a few seconds; the text view starts on the main scene, settled.
constexpr int kMainSceneFrames = 60 * 60;
constexpr int kSettleFrames = 30;
constexpr const char* kMainSceneName = "MainScene";

volatile std::sig_atomic_t g_StopRequested = 0;

void RequestStop(int) { g_StopRequested = 1; }

// SIGINT and SIGTERM end the run the way a quit does: the loop stops and the run ends through
// Game::Quit, the one save.
void InstallStopHandlers() {
    struct sigaction action {};
    action.sa_handler = RequestStop;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

// Plays the hours through the battle director at 60 frames a simulated second: the player stops
// every power roll and taps while the fights run; after each level it spends (a line per level),
// and once a simulated hour it claims the daily gift and sends the app to the background and
// back (the background save; a line per hour).
void PlayHours(host::Engine& engine, HeadlessPlayer& player, double hours) {
    const long long framesPerHour = static_cast<long long>(3600.0 / kStep + 0.5);
    const long long totalFrames = static_cast<long long>(hours * 3600.0 / kStep + 0.5);
    bool started = false;
    for (long long frame = 1; frame <= totalFrames && !host::Application::isQuitRequested() && !g_StopRequested;
         ++frame) {
        engine.RunFrame();
        if (!started && frame > 10) {
            player.OnStart();
            started = true;
        }
        if (frame % framesPerHour == 0) {
            const int hour = static_cast<int>(frame / framesPerHour);
            player.PlayHour();
            host::Application::SetPaused(true);
            host::Application::SetPaused(false);
            std::printf("%s\n", player.ProgressLine(hour).c_str());
            std::fflush(stdout);
        }
    }
    std::printf("%s\n", player.SummaryLine().c_str());
}

host::EngineOptions OptionsOf(const CommandLine& command) {
    host::EngineOptions options;
    options.fixedStep = kStep;
    options.clockStart = command.clock ? *command.clock : host::RealLocalNow();
    options.seed = command.seed;
    if (command.assetsFolder) options.assetsRoot = *command.assetsFolder;
    if (!command.memoryOnly) {
        options.preferenceFile = host::ResolveDataFolder(command.dataFolder) / host::PreferenceStore::kFileName;
    }
    return options;
}

// Plays in the text view once the main scene is up: the script's commands, or the player's from
// the standard input. 1 when a script command was refused.
int PlayText(host::Engine& engine, const CommandLine& command) {
    for (int frame = 0; frame < kMainSceneFrames && host::SceneManager::GetActiveScene().name() != kMainSceneName; ++frame) {
        engine.RunFrame();
    }
    host::UiDriver driver(engine);
    driver.Frames(kSettleFrames);
    host::TextView view(driver);
    int status = 0;
    if (command.script) {
        std::ifstream file(*command.script);
        std::fputs(view.RunScript(file).c_str(), stdout);
        if (view.firstRefusedLine() != 0) {
            std::fprintf(stderr, "quintet: %s: line %d was refused\n", command.script->string().c_str(),
                         view.firstRefusedLine());
            status = 1;
        }
    } else {
        std::fputs(view.Render().c_str(), stdout);
        std::string line;
        while (!g_StopRequested && !host::Application::isQuitRequested() && std::getline(std::cin, line)) {
            if (line == "q" || line == "quit") break;
            std::fputs(view.Run(line).c_str(), stdout);
            std::fflush(stdout);
        }
    }
    return Game::Quit() ? status : 1;
}

int Run(const CommandLine& command) {
    const host::EngineOptions options = OptionsOf(command);
    if (command.exportKey) return SaveTransfer(options).Export(*command.exportKey, *command.exportFile);
    if (command.importFile) return SaveTransfer(options).Import(*command.importFile);
    InstallStopHandlers();
    const std::vector<std::string> faults = StartupContent::Check(options);
    if (!faults.empty()) {
        for (const std::string& fault : faults) std::fprintf(stderr, "quintet: content: %s\n", fault.c_str());
        std::fprintf(stderr, "quintet: the content set is broken (faults above: %zu); nothing was run\n", faults.size());
        return 1;
    }
    host::Engine engine(options);
    Game::SetDeveloperTools(command.developer);

    if (command.textView) {
        Game::Start();
        return PlayText(engine, command);
    }
    if (command.hours) {
        HeadlessPlayer player;
        Game::StartPlaying([&player](const LevelResult& result) {
            std::printf("%s\n", player.LevelLine(result).c_str());
            std::fflush(stdout);
            player.SpendBetweenLevels();
        });
        PlayHours(engine, player, *command.hours);
        return Game::Quit() ? 0 : 1;
    }
    Game::Start();

    const long long framesPerMinute = static_cast<long long>(60.0 / kStep + 0.5);
    const long long totalFrames =
        command.frames ? *command.frames : static_cast<long long>(command.minutes * 60.0 / kStep + 0.5);
    for (long long frame = 1; frame <= totalFrames && !host::Application::isQuitRequested() && !g_StopRequested;
         ++frame) {
        engine.RunFrame();
        if (frame % framesPerMinute == 0) {
            std::printf("minute %lld: frame %lld, time %.1f s, scene %s\n", frame / framesPerMinute, frame,
                        host::Time::timeAsDouble(), host::SceneManager::GetActiveScene().name().c_str());
            std::fflush(stdout);
        }
    }
    return Game::Quit() ? 0 : 1;
}

}  // namespace
}  // namespace quintet

int main(int argc, char** argv) {
    using namespace quintet;
    CommandLine command;
    try {
        command = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quintet: %s\n", error.what());
        return 2;
    }
    if (command.help) {
        std::fputs(UsageText(), stdout);
        return 0;
    }
    try {
        return Run(command);
    } catch (const host::PreferenceStoreError& error) {
        std::fprintf(stderr, "quintet: %s\n", error.what());
        return 1;
    }
}
