#pragma once

#include <filesystem>

#include "host/EngineOptions.h"

// Engine options whose assets root is an empty folder, for tests whose fixtures must
// not meet the authored content (world layouts, enemy templates).
inline host::EngineOptions EmptyAssetsOptions() {
    const std::filesystem::path root = std::filesystem::path(QUINTET_BUILD_DIR) / "test-empty-assets";
    std::filesystem::create_directories(root);
    host::EngineOptions options;
    options.assetsRoot = root;
    return options;
}
