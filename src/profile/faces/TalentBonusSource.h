#pragma once

#include "core/Enums.h"

namespace quintet {

// The talent share of a stat for a class: the profile answers from its trees, a battle team
// from the trees it was given. 0 for a class without a tree.
class TalentBonusSource {
public:
    virtual ~TalentBonusSource() = default;
    virtual float GetBonusSkillTreeStat(StatType stat, Class classType) const = 0;
};

}  // namespace quintet
