#include "data/StoneConfig.h"

#include <charconv>

namespace quintet {

namespace {

// Shortest text that reads back as the same float, always with '.' as the point.
std::string DecimalText(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string StoneConfig::GetStoneName() const {
    const std::string name = m_Texts ? m_Texts->GameText(nameID) : "";
    const std::string word = m_Texts ? m_Texts->GameText(142) : "";
    return name + " " + word + " " + std::to_string(level);
}

std::string StoneConfig::GetAbilityDes() const {
    const std::string statName = m_Texts ? m_Texts->StatName(stat.statType) : "";
    return statName + " +" + DecimalText(stat.value) + "%";
}

}  // namespace quintet
