/*
 * Stores a skill's fields and builds its shown texts on request. Setup keeps the given pointers
 * without owning them, so the weapon record and the text source must outlive the skill.
 */
#include "data/HeroSkillDataConfig.h"

#include "data/TextFormat.h"

namespace quintet {

void HeroSkillDataConfig::Setup(int skillId, int nameTextId, int descriptionTextId, Class skillClass, int weapon,
                                int type, std::string sprite, const WeaponDataConfig* weaponConfig,
                                const GameTextSource* texts) {
    id = skillId;
    nameID = nameTextId;
    desID = descriptionTextId;
    classType = skillClass;
    weaponID = weapon;
    skillType = type;
    spriteName = std::move(sprite);
    weaponDataConfig = weaponConfig;
    m_Texts = texts;
}

std::string HeroSkillDataConfig::GameText(int textId) const {
    return m_Texts != nullptr ? m_Texts->GameText(textId) : std::string{};
}

std::string HeroSkillDataConfig::GetName() const {
    return GameText(nameID);
}

// The values follow the order of `stats`. A line with value 10 and increase 2 shows 16 at level 3.
std::string HeroSkillDataConfig::GetDescription(int level) const {
    std::vector<std::string> values;
    for (const StatConfig& line : stats) {
        values.push_back(GeneralNumber(line.value + static_cast<float>(level) * line.increaseValue));
    }
    return FormatText(GameText(desID), values);
}

}  // namespace quintet
