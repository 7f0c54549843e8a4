/*
 * Builds a stone's two display texts from its fields and the text source; without a source the
 * words are empty, but the blanks, level, sign and value remain.
 */
#include "data/StoneConfig.h"

#include "host/text/FloatText.h"

namespace quintet {

std::string StoneConfig::GetStoneName() const {
    const std::string name = m_Texts ? m_Texts->GameText(nameID) : "";
    const std::string word = m_Texts ? m_Texts->GameText(142) : "";
    return name + " " + word + " " + std::to_string(level);
}

std::string StoneConfig::GetAbilityDes() const {
    const std::string statName = m_Texts ? m_Texts->StatName(stat.statType) : "";
    return statName + " +" + host::ShortestFloatText(stat.value) + "%";
}

}  // namespace quintet
