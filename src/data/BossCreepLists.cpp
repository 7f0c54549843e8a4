/*
 * Turns the creep text into wave lists, with Load as the forgiving entry and Parse as the strict
 * one. Parse throws at the first fault, and Load logs that and returns an empty result. Levels
 * pass through ConfigWorld::ParseLevelConfig, so they obey the same wave rules as a world's, but
 * their number is not fixed.
 */
#include "data/BossCreepLists.h"

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "data/ConfigWorld.h"
#include "host/log/Log.h"
#include "host/resources/Resources.h"
#include "host/text/JsonDepth.h"

namespace quintet {

std::vector<EnemyWaveConfig> BossCreepLists::Parse(std::string_view jsonText) {
    if (host::JsonNestsDeeper(jsonText))
        throw LayoutError("nested deeper than " + std::to_string(host::kJsonDepthLimit) + " levels");
    const nlohmann::json root = nlohmann::json::parse(jsonText, nullptr, /*allow_exceptions=*/false);
    // With exceptions turned off, a syntax error comes back as a discarded value, so it must be
    // tested before use.
    if (root.is_discarded()) throw LayoutError("not valid JSON");
    if (!root.is_object()) throw LayoutError("not a JSON object");
    const auto lists = root.find("creepWaveConfigs");
    if (lists == root.end() || !lists->is_array()) throw LayoutError("\"creepWaveConfigs\" is not a list");
    std::vector<EnemyWaveConfig> configs;
    // A bad entry abandons the whole result, so the remaining lists never shift to another index.
    for (std::size_t i = 0; i < lists->size(); ++i)
        configs.push_back(ConfigWorld::ParseLevelConfig((*lists)[i], "creepWaveConfigs[" + std::to_string(i) + "]"));
    return configs;
}

std::vector<EnemyWaveConfig> BossCreepLists::Load() {
    const std::optional<std::string> text = host::Resources::LoadText(kPath);
    if (!text) {
        host::Log::Error("Boss creep lists \"" + std::string(kPath) + "\" are missing; boss fights summon no creeps");
        return {};
    }
    try {
        return Parse(*text);
    } catch (const LayoutError& e) {
        host::Log::Error("Boss creep lists \"" + std::string(kPath) + "\" are not used: " + e.what() +
                         "; boss fights summon no creeps");
        return {};
    }
}

}  // namespace quintet
