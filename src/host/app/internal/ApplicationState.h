#pragma once

#include <string>
#include <vector>

namespace host {

// The engine's app state behind the Application facade.
struct ApplicationState {
    bool paused = false;
    bool quitRequested = false;
    int screenWidth = 1080;
    int screenHeight = 1920;
    int displayWidth = 1080;
    int displayHeight = 1920;
    bool fullScreen = true;
    std::vector<std::string> openedUrls;
    bool screenNeverSleeps = false;
    std::string version = "1.0.0";
    int versionCode = 1;
    std::string storeUrl;
};

}  // namespace host
