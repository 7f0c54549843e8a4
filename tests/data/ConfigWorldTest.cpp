/*
 * Checks how ConfigWorld parses a world layout and looks up its levels and waves. A generated
 * valid layout is read first, then damaged copies of it must each raise LayoutError with a message
 * that names the fault. A layout holds exactly 25 levels, numbered from 1.
 */
#include "data/ConfigWorld.h"

#include <gtest/gtest.h>

#include <functional>

#include <nlohmann/json.hpp>

#include "WorldFixtures.h"

using namespace quintet;

namespace {

TEST(ConfigWorldTest, ReadsTheLevelsInOrder) {
    const ConfigWorld layout = ConfigWorld::Parse(WorldLayoutText(3, "Enemy_Orc", 4));
    EXPECT_EQ(layout.world, 3);
    ASSERT_EQ(layout.waveConfigs.size(), 25u);

    const EnemyWaveConfig* last = layout.GetLevelConfig(25);
    ASSERT_NE(last, nullptr);
    // The generated layout gives the first wave the requested amount, 4, and the second wave the
    // level number, so level 25 has 25 and level 1 has 1. That exposes a shifted level order.
    EXPECT_EQ(last->waves, (std::vector<WaveConfig>{{"Enemy_Orc", 4}}));
    EXPECT_EQ(last->waves_2, (std::vector<WaveConfig>{{"Enemy_Orc", 25}}));
    EXPECT_EQ(last->GetTotalWave(), 2);
    EXPECT_EQ(&last->GetWave(2), &last->waves_2);
    EXPECT_EQ(&last->GetWave(1), &last->waves);
    // A wave number without a wave falls back to the first one.
    EXPECT_EQ(&last->GetWave(7), &last->waves);
    EXPECT_EQ(layout.GetLevelConfig(1)->waves_2.front().amount, 1);
    // Levels count from 1 to 25, so 0 and 26 are just outside and give null.
    EXPECT_EQ(layout.GetLevelConfig(0), nullptr);
    EXPECT_EQ(layout.GetLevelConfig(26), nullptr);
}

TEST(ConfigWorldTest, BrokenLayoutsAreRefusedWithTheirFault) {
    nlohmann::json good = nlohmann::json::parse(WorldLayoutText(1, "Enemy_A"));
    // Applies one change to a fresh copy of the valid layout, so a case holds just its own fault.
    const auto with = [&](const std::function<void(nlohmann::json&)>& change) {
        nlohmann::json copy = good;
        change(copy);
        return copy.dump();
    };
    // The 100,000 nested brackets must stop at the depth limit instead of exhausting the stack.
    // Amounts must be whole and not negative, and filled waves must follow one another without a
    // gap.
    const std::pair<std::string, std::string> cases[] = {
        {"{\"world\":", "not valid JSON"},
        {"{\"waveConfigs\":" + std::string(100000, '[') + std::string(100000, ']') + "}", "nested deeper than 64 levels"},
        {"[]", "not a JSON object"},
        {with([](auto& j) { j.erase("waveConfigs"); }), "\"waveConfigs\" is not a list"},
        {with([](auto& j) { j["waveConfigs"].erase(0); }), "holds 24 levels"},
        {with([](auto& j) { j["world"] = "one"; }), "\"world\""},
        {with([](auto& j) { j["waveConfigs"][2]["waves"][0].erase("enemy"); }), "waveConfigs[2].waves[0]"},
        {with([](auto& j) { j["waveConfigs"][4]["waves"][0]["amount"] = -1; }), "out of range"},
        {with([](auto& j) { j["waveConfigs"][4]["waves"][0]["amount"] = 1.5; }), "no whole amount"},
        {with([](auto& j) { j["waveConfigs"][5]["waves"] = nlohmann::json::array(); }), "no first wave"},
        {with([](auto& j) { j["waveConfigs"][6]["waves_4"] = j["waveConfigs"][6]["waves"]; }),
         "a wave after an empty one"},
    };
    for (const auto& [text, fault] : cases) {
        try {
            ConfigWorld::Parse(text);
            ADD_FAILURE() << "accepted: " << fault;
        } catch (const LayoutError& e) {
            EXPECT_NE(std::string(e.what()).find(fault), std::string::npos) << e.what();
        }
    }
}

}  // namespace
