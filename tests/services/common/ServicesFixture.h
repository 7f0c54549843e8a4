/*
 * Gives service tests a running engine, an EventManager and a folder of their own for analytics
 * output. Construction prepares the paths but installs no analytics. A test that needs it calls
 * UseAnalytics, runs its scenario, then reads the written events back through EventLines.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/EventManager.h"
#include "host/engine/Engine.h"
#include "host/object/GameObject.h"
#include "platform/LocalAnalyticsBackend.h"
#include "services/common/PlatformServices.h"

namespace quintet::testing {

// An Engine with a message bus, and the local analytics service writing under the build
// folder. Each test gets its own folder.
class ServicesFixture : public ::testing::Test {
protected:
    ServicesFixture() {
        host::GameObject::Create("EventManager").AddComponent<EventManager>();
        // The path is built from suite and test name, and clearing it first keeps events of an
        // earlier run out of EventLines.
        dir = std::filesystem::path(QUINTET_BUILD_DIR) / "tmp" / "services" /
              ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        analyticsSettings.serverFile = std::filesystem::path(QUINTET_TEST_DIR) / "services" / "fixtures" / "remote_config.json";
        analyticsSettings.eventsFile = dir / "events.jsonl";
    }

    // Call before the first manager is made.
    void UseAnalytics() {
        PlatformServices::Current().SetAnalytics(std::make_shared<platform::LocalAnalyticsBackend>(analyticsSettings));
    }

    // Parses one JSON object per line, in file order; a file that was never written gives an empty
    // list.
    std::vector<nlohmann::ordered_json> EventLines() const {
        std::vector<nlohmann::ordered_json> lines;
        std::ifstream file(analyticsSettings.eventsFile);
        for (std::string line; std::getline(file, line);) lines.push_back(nlohmann::ordered_json::parse(line));
        return lines;
    }

    // Declared first, so it exists before the constructor body creates objects.
    host::Engine engine;
    std::filesystem::path dir;
    platform::LocalAnalyticsSettings analyticsSettings;
};

}  // namespace quintet::testing
