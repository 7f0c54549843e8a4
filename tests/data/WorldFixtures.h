#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace quintet {

// A world layout text of 25 levels. Level L's first wave holds `amount` of `enemy` and,
// when `second` is given, a second entry of one of it; every level has a second wave.
inline std::string WorldLayoutText(int world, const std::string& enemy, int amount = 1,
                                   const std::string& second = "") {
    nlohmann::json levels = nlohmann::json::array();
    for (int level = 1; level <= 25; ++level) {
        nlohmann::json first = nlohmann::json::array({{{"enemy", enemy}, {"amount", amount}}});
        if (!second.empty()) first.push_back({{"enemy", second}, {"amount", 1}});
        levels.push_back({{"waves", first},
                          {"waves_2", nlohmann::json::array({{{"enemy", enemy}, {"amount", level}}})}});
    }
    return nlohmann::json{{"world", world}, {"waveConfigs", levels}}.dump();
}

}  // namespace quintet
