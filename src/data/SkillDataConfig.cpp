/*
 * Turns a talent node's numbers and text ids into stat entries and display texts; without a text
 * source the names and the description format are empty strings.
 */
#include "data/SkillDataConfig.h"

#include "data/TextFormat.h"

namespace quintet {

// Both entries are returned even when a stat is NONE, so callers must expect that type.
std::vector<StatConfig> SkillDataConfig::GetStatConfigs(int level) const {
    return {StatConfig{stat1, GetValue1(level), increaseValue1}, StatConfig{stat2, GetValue2(level), increaseValue2}};
}

std::string SkillDataConfig::GetName() const {
    return texts != nullptr ? texts->GameText(nameID) : std::string{};
}

std::string SkillDataConfig::GetValueName1() const {
    return texts != nullptr ? texts->StatName(stat1) : std::string{};
}

std::string SkillDataConfig::GetValueName2() const {
    return texts != nullptr ? texts->StatName(stat2) : std::string{};
}

// Only the first stat's value reaches the format; value1 5 and increaseValue1 2 at level 3 pass
// 11.
std::string SkillDataConfig::GetDescription(int level) const {
    const std::string format = texts != nullptr ? texts->GameText(descriptionID) : std::string{};
    return FormatText(format, {GeneralNumber(GetValue1(level))});
}

}  // namespace quintet
