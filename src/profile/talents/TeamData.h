#pragma once

#include "profile/talents/ClassSkillTree.h"
#include "profile/faces/TalentBonusSource.h"

#include <vector>

namespace quintet {

// The talent trees a battle team fights with: the profile's own trees, not copies, so a
// battle hero sees the live bonus of its class. The trees outlive the team.
class TeamData final : public TalentBonusSource {
public:
    void InitClassSkillTree(const std::vector<ClassSkillTree>& trees);
    float GetBonusSkillTreeStat(StatType stat, Class classType) const override;

    const ClassSkillTree* m_WarriorSkillTree = nullptr;
    const ClassSkillTree* m_RangerSkillTree = nullptr;
    const ClassSkillTree* m_MageSkillTree = nullptr;
    const ClassSkillTree* m_PriestSkillTree = nullptr;

private:
    const ClassSkillTree** Slot(Class classType);
    const ClassSkillTree* Tree(Class classType) const;
};

}  // namespace quintet
