#pragma once

#include "host/EngineOptions.h"
#include "host/Resources.h"

#include <string>
#include <string_view>

// An Engine set-up whose assets folder holds nothing, so a test sees only the tables it
// registers and not the authored content.
inline host::EngineOptions FixtureOnly() {
    host::EngineOptions options;
    options.assetsRoot = QUINTET_TEST_DIR "/data/no-assets";
    return options;
}

// Registers a small table or language text for the live Engine, as the content would.
inline void AddTable(std::string_view name, std::string json) {
    host::Resources::AddText("tables/" + std::string(name), std::move(json));
}

inline void AddLanguage(std::string_view fileName, std::string json) {
    host::Resources::AddText("languages/" + std::string(fileName), std::move(json));
}
