#pragma once

#include <string>

namespace host {

// The engine's app state behind the Application facade.
struct ApplicationState {
    bool paused = false;
    bool quitRequested = false;
    int screenWidth = 1080;
    int screenHeight = 1920;
    bool screenNeverSleeps = false;
    std::string version = "1.0.0";
    int versionCode = 1;
    std::string storeUrl;
};

}  // namespace host
