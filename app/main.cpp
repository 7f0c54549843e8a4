#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "battle/flow/GameScenes.h"
#include "host/app/Application.h"
#include "host/engine/Engine.h"
#include "host/scene/Scene.h"
#include "host/scene/SceneManager.h"
#include "host/storage/DataFolder.h"
#include "host/storage/PlayerPrefs.h"
#include "host/storage/internal/PreferenceStore.h"
#include "host/time/Time.h"

namespace quintet {
namespace {

constexpr double kStep = 1.0 / 60.0;

int Run(const CommandLine& command) {
    host::EngineOptions options;
    options.fixedStep = kStep;
    options.seed = command.seed;
    if (command.assetsFolder) options.assetsRoot = *command.assetsFolder;
    if (!command.memoryOnly) {
        options.preferenceFile = host::ResolveDataFolder(command.dataFolder) / host::PreferenceStore::kFileName;
    }
    host::Engine engine(options);

    GameScenes::Register();
    host::SceneManager::LoadScene(GameScenes::kStartScene);

    const long long framesPerMinute = static_cast<long long>(60.0 / kStep + 0.5);
    const long long totalFrames =
        command.frames ? *command.frames : static_cast<long long>(command.minutes * 60.0 / kStep + 0.5);
    for (long long frame = 1; frame <= totalFrames && !host::Application::isQuitRequested(); ++frame) {
        engine.RunFrame();
        if (frame % framesPerMinute == 0) {
            std::printf("minute %lld: frame %lld, time %.1f s, scene %s\n", frame / framesPerMinute, frame,
                        host::Time::timeAsDouble(), host::SceneManager::GetActiveScene().name().c_str());
            std::fflush(stdout);
        }
    }
    if (!host::Application::isQuitRequested()) host::Application::Quit();
    return host::PlayerPrefs::Save() ? 0 : 1;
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
