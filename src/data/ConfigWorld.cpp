/*
 * Reads a world's JSON into wave lists and refuses the whole text at the first fault. Parse checks
 * the outer object and the level count, ParseLevelConfig checks one level's four lists, and
 * ReadWaveList checks each entry. The path text grows on the way down, so a message can read
 * "waveConfigs[3].waves_2[0] has no whole amount".
 */
#include "data/ConfigWorld.h"
#include "host/text/JsonDepth.h"

#include <string>

#include <nlohmann/json.hpp>

namespace quintet {

namespace {

using nlohmann::json;

// A missing or null key counts as an empty list; whether that is allowed is decided by
// ParseLevelConfig. Any other value that is not a list throws.
std::vector<WaveConfig> ReadWaveList(const json& level, const char* key, const std::string& where) {
    std::vector<WaveConfig> list;
    auto it = level.find(key);
    if (it == level.end() || it->is_null()) return list;
    if (!it->is_array()) throw LayoutError(where + "." + key + " is not a list");
    for (std::size_t i = 0; i < it->size(); ++i) {
        const json& entry = (*it)[i];
        const std::string at = where + "." + key + "[" + std::to_string(i) + "]";
        if (!entry.is_object()) throw LayoutError(at + " is not an object");
        auto enemy = entry.find("enemy");
        auto amount = entry.find("amount");
        // The type test comes first because get<std::string>() on another type throws the JSON
        // library's own error instead of a LayoutError.
        if (enemy == entry.end() || !enemy->is_string() || enemy->get<std::string>().empty())
            throw LayoutError(at + " has no enemy template name");
        if (amount == entry.end() || !amount->is_number_integer())
            throw LayoutError(at + " has no whole amount");
        // Read wide and checked before the cast to int, so a huge number cannot wrap into a
        // plausible one. Both 0 and 1'000'000 pass.
        const auto count = amount->get<long long>();
        if (count < 0 || count > 1'000'000) throw LayoutError(at + " has an amount out of range");
        list.push_back(WaveConfig{enemy->get<std::string>(), static_cast<int>(count)});
    }
    return list;
}

}  // namespace

EnemyWaveConfig ConfigWorld::ParseLevelConfig(const nlohmann::json& level, const std::string& where) {
    if (!level.is_object()) throw LayoutError(where + " is not an object");
    EnemyWaveConfig config;
    config.waves = ReadWaveList(level, "waves", where);
    config.waves_2 = ReadWaveList(level, "waves_2", where);
    config.waves_3 = ReadWaveList(level, "waves_3", where);
    config.waves_4 = ReadWaveList(level, "waves_4", where);
    // Waves are counted as the non-empty lists but taken by position, so a gap
    // would play the wrong list; an empty level would be won before it starts.
    const bool filled[] = {!config.waves.empty(), !config.waves_2.empty(), !config.waves_3.empty(),
                           !config.waves_4.empty()};
    if (!filled[0]) throw LayoutError(where + " has no first wave");
    // The first list is known to be filled, so comparing neighbours is enough: with lists 1, 2 and
    // 4 filled, k = 2 finds the third empty and the fourth not.
    for (int k = 1; k < 3; ++k)
        if (!filled[k] && filled[k + 1]) throw LayoutError(where + " has a wave after an empty one");
    return config;
}

const EnemyWaveConfig* ConfigWorld::GetLevelConfig(int level) const {
    // Levels count from 1, so level 25 reads index 24. The returned pointer refers into
    // waveConfigs and lasts only while that vector is unchanged.
    if (level < 1 || level > static_cast<int>(waveConfigs.size())) return nullptr;
    return &waveConfigs[static_cast<std::size_t>(level - 1)];
}

ConfigWorld ConfigWorld::Parse(std::string_view jsonText) {
    if (host::JsonNestsDeeper(jsonText))
        throw LayoutError("nested deeper than " + std::to_string(host::kJsonDepthLimit) + " levels");
    const json root = json::parse(jsonText, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) throw LayoutError("not valid JSON");
    if (!root.is_object()) throw LayoutError("not a JSON object");
    ConfigWorld layout;
    // An absent "world" is accepted and leaves the number at 0.
    if (auto world = root.find("world"); world != root.end()) {
        if (!world->is_number_integer()) throw LayoutError("\"world\" is not a whole number");
        layout.world = world->get<int>();
    }
    auto levels = root.find("waveConfigs");
    if (levels == root.end() || !levels->is_array()) throw LayoutError("\"waveConfigs\" is not a list");
    // After this check GetLevelConfig returns a real level for every number from 1 to 25, which
    // callers can rely on.
    if (levels->size() != kLevelsPerWorld)
        throw LayoutError("\"waveConfigs\" holds " + std::to_string(levels->size()) + " levels, not " +
                          std::to_string(kLevelsPerWorld));
    for (std::size_t i = 0; i < levels->size(); ++i)
        layout.waveConfigs.push_back(ParseLevelConfig((*levels)[i], "waveConfigs[" + std::to_string(i) + "]"));
    return layout;
}

}  // namespace quintet
