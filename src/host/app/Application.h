#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace host {

// The app around the game: pause and resume, quit, screen, version texts.
class Application {
public:
    // The app goes to the background (true) or comes back (false): every active component
    // hears OnApplicationPause. A repeat of the current state is still delivered.
    static void SetPaused(bool paused);
    static bool isPaused();
    // Every active component hears OnApplicationQuit once; the frame loop of the app then stops.
    static void Quit();
    static bool isQuitRequested();

    static int screenWidth();
    static int screenHeight();
    // A device with a display of that size: the display and the drawn screen both take it.
    static void SetScreenSize(int width, int height);
    // The display's own resolution, which SetResolution does not change.
    static int displayWidth();
    static int displayHeight();
    // Draws at a resolution other than the display's (the screen size becomes it).
    static void SetResolution(int width, int height, bool fullScreen);
    static bool isFullScreen();
    static void SetScreenNeverSleeps(bool neverSleeps);
    static bool screenNeverSleeps();

    static const std::string& version();
    static int versionCode();
    // Logged only: there is no store or browser here.
    static void OpenStorePage();
    static void OpenURL(std::string_view url);
    // The URLs and store pages opened, oldest first.
    static const std::vector<std::string>& openedUrls();
};

}  // namespace host
