#pragma once

#include "host/engine/EngineOptions.h"
#include "host/resources/Resources.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace quintet {

// An Engine set-up whose assets folder is empty, so a test sees only the tables, layouts
// and templates it registers and not the authored content.
inline host::EngineOptions FixtureOnly() {
    const std::filesystem::path root = std::filesystem::path(QUINTET_BUILD_DIR) / "test-empty-assets";
    std::filesystem::create_directories(root);
    host::EngineOptions options;
    options.assetsRoot = root;
    return options;
}

// Registers a small table or language text for the live Engine, as the content would.
inline void AddTable(std::string_view name, std::string json) {
    host::Resources::AddText("tables/" + std::string(name), std::move(json));
}

inline void AddLanguage(std::string_view fileName, std::string json) {
    host::Resources::AddText("languages/" + std::string(fileName), std::move(json));
}

}  // namespace quintet
