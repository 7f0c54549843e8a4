#pragma once

#include "core/Enums.h"
#include "data/GameTextSource.h"
#include "data/StatConfig.h"
#include "data/WeaponDataConfig.h"

#include <string>
#include <vector>

namespace quintet {

// One hero skill: two stat lines that grow with the skill's level and, for an active
// skill, the class weapon it fires. Shared and read-only once loaded.
class HeroSkillDataConfig {
public:
    virtual ~HeroSkillDataConfig() = default;

    int id = 0;
    int nameID = 0;
    int desID = 0;
    Class classType = Class::NONE;
    int weaponID = 0;
    int skillType = 0; // 0 passive, anything else active
    std::string spriteName;
    std::vector<StatConfig> stats;
    const WeaponDataConfig* weaponDataConfig = nullptr; // the weapon of weaponID; nullptr for 0

    // `weapon` is the resolved weaponID; texts are read through `texts` when shown.
    void Setup(int skillId, int nameTextId, int descriptionTextId, Class skillClass, int weapon, int type,
               std::string sprite, const WeaponDataConfig* weaponConfig, const GameTextSource* texts);
    void AddStatConfig(StatConfig stat) { stats.push_back(stat); }

    std::string GetName() const;
    // The description text filled with both stat lines at `level`.
    virtual std::string GetDescription(int level) const;

protected:
    std::string GameText(int textId) const;

private:
    const GameTextSource* m_Texts = nullptr;
};

}  // namespace quintet
