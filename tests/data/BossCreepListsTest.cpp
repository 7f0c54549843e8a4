/*
 * Checks the reader of boss creep waves on two levels. Parse turns JSON text into one entry per
 * world and throws LayoutError naming the faulty place, while Load fetches the resource text, logs
 * such a fault and returns an empty result.
 */
#include "data/BossCreepLists.h"

#include <gtest/gtest.h>

#include <string>

#include "data/ConfigWorld.h"
#include "host/engine/Engine.h"
#include "host/log/Log.h"
#include "host/log/LogCapture.h"
#include "host/resources/Resources.h"

using namespace quintet;

namespace {

TEST(BossCreepListsTest, ReadsOneListPerWorldAndRefusesABrokenOne) {
    // The second world also carries an empty "waves_2", which is accepted; only a missing or empty
    // first wave is a fault.
    const auto lists = BossCreepLists::Parse(R"({"creepWaveConfigs": [
        {"waves": [{"enemy": "Enemy_A", "amount": 3}, {"enemy": "Enemy_B", "amount": 2}]},
        {"waves": [{"enemy": "Enemy_C", "amount": 3}, {"enemy": "Enemy_D", "amount": 2}], "waves_2": []}]})");
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists[1].waves, (std::vector<WaveConfig>{{"Enemy_C", 3}, {"Enemy_D", 2}}));

    const std::pair<const char*, const char*> faults[] = {
        {"[]", "not a JSON object"},
        {R"({"creepWaveConfigs": 1})", "\"creepWaveConfigs\" is not a list"},
        {R"({"creepWaveConfigs": [{"waves": []}]})", "creepWaveConfigs[0] has no first wave"},
        {R"({"creepWaveConfigs": [{"waves": [{"amount": 3}]}]})", "creepWaveConfigs[0].waves[0] has no enemy"},
    };
    for (const auto& [text, fault] : faults) {
        try {
            BossCreepLists::Parse(text);
            // Reached only when Parse did not throw, so an accepted fault fails the test.
            ADD_FAILURE() << "accepted: " << fault;
        } catch (const LayoutError& e) {
            EXPECT_NE(std::string(e.what()).find(fault), std::string::npos) << e.what();
        }
    }
}

TEST(BossCreepListsTest, AMissingOrBrokenFileGivesNoListsAndSaysSo) {
    host::Engine engine;
    // Keeps the expected error off the console; the capture still records it. The setting is
    // static, so it is switched back on at the end for later tests.
    host::Log::SetConsoleEnabled(false);
    host::LogCapture log;
    host::Resources::AddText(BossCreepLists::kPath, "{\"creepWaveConfigs\": [{}]}");
    EXPECT_TRUE(BossCreepLists::Load().empty());
    EXPECT_TRUE(log.Contains("Boss creep lists \"Levels/BossCreeps\" are not used: creepWaveConfigs[0] has no first wave"));
    host::Log::SetConsoleEnabled(true);
}

}  // namespace
