/*
 * Gives access to the application state held by the current engine: pause, quit, sizes, version
 * and opened pages. Each call looks the engine up again through State(), so nothing is kept here
 * between calls. Pausing and quitting are also broadcast to the engine's world.
 */
#include "host/app/Application.h"

#include "host/app/internal/ApplicationState.h"
#include "host/engine/Engine.h"
#include "host/log/Log.h"
#include "host/object/internal/World.h"

namespace host {
namespace {
ApplicationState& State() { return Engine::Current().application(); }
}  // namespace

void Application::SetPaused(bool paused) {
    // Written before the broadcast, so a receiver that asks isPaused gets the new value. Setting
    // the same value again broadcasts again.
    State().paused = paused;
    Engine::Current().world().BroadcastPause(paused);
}

bool Application::isPaused() { return State().paused; }

void Application::Quit() {
    if (State().quitRequested) return;
    // Set before the broadcast, so a receiver that calls Quit itself returns at once and the
    // broadcast goes out once.
    State().quitRequested = true;
    Engine::Current().world().BroadcastQuit();
}

bool Application::isQuitRequested() { return State().quitRequested; }
int Application::screenWidth() { return State().screenWidth; }
int Application::screenHeight() { return State().screenHeight; }

void Application::SetScreenSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("Application: screen size must be positive; kept " + std::to_string(State().screenWidth) + "x" +
                   std::to_string(State().screenHeight));
        return;
    }
    State().screenWidth = width;
    State().screenHeight = height;
    // The display follows the screen here, but not in SetResolution: after SetScreenSize(1920,
    // 1080) and SetResolution(1280, 720, false), screenWidth is 1280 and displayWidth still 1920.
    State().displayWidth = width;
    State().displayHeight = height;
}

int Application::displayWidth() { return State().displayWidth; }
int Application::displayHeight() { return State().displayHeight; }

void Application::SetResolution(int width, int height, bool fullScreen) {
    // One bad dimension rejects the whole call, so fullScreen keeps its old value too.
    if (width <= 0 || height <= 0) {
        Log::Error("Application: resolution must be positive; kept " + std::to_string(State().screenWidth) + "x" +
                   std::to_string(State().screenHeight));
        return;
    }
    State().screenWidth = width;
    State().screenHeight = height;
    State().fullScreen = fullScreen;
}

bool Application::isFullScreen() { return State().fullScreen; }

void Application::SetScreenNeverSleeps(bool neverSleeps) { State().screenNeverSleeps = neverSleeps; }
bool Application::screenNeverSleeps() { return State().screenNeverSleeps; }
const std::string& Application::version() { return State().version; }
int Application::versionCode() { return State().versionCode; }
void Application::OpenStorePage() {
    Log::Info("Open store page: " + State().storeUrl);
    // Opening amounts to a log line and an entry in the list openedUrls returns; a repeated call
    // adds another entry.
    State().openedUrls.push_back(State().storeUrl);
}

void Application::OpenURL(std::string_view url) {
    Log::Info("Open URL: " + std::string(url));
    State().openedUrls.emplace_back(url);
}

const std::vector<std::string>& Application::openedUrls() { return State().openedUrls; }

}  // namespace host
