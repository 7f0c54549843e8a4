#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "host/time/Clock.h"
#include "host/time/TimeMode.h"

namespace host {

// How an Engine runs. The defaults are the test set-up: fixed step 1/60 s, simulated clock,
// seed 1, in-memory preference store.
struct EngineOptions {
    TimeMode timeMode = TimeMode::FixedStep;
    double fixedStep = 1.0 / 60.0;
    int targetFrameRate = 60;
    // nullopt: simulated in fixed-step mode, real in real-time mode.
    std::optional<bool> realClock;
    // Where the simulated clock starts.
    DateTime clockStart = MakeDateTime(2024, 1, 1, 9, 0, 0);
    std::uint64_t seed = 1;
    // Empty: $QUINTET_ASSETS, else the build's assets folder.
    std::filesystem::path assetsRoot;
    // nullopt: memory only.
    std::optional<std::filesystem::path> preferenceFile;
    int screenWidth = 1080;
    int screenHeight = 1920;
    std::string version = "1.0.0";
    int versionCode = 1;
    std::string storeUrl = "market://details?id=quintet";
    // Frames an asynchronous scene load takes to reach 0.9.
    int sceneLoadFrames = 3;
};

}  // namespace host
