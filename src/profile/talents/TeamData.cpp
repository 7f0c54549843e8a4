/*
 * Keeps one borrowed tree pointer per class and answers stat bonuses from it. InitClassSkillTree
 * must run first; until then a class gives a bonus of 0.
 */
#include "profile/talents/TeamData.h"

namespace quintet {

const ClassSkillTree** TeamData::Slot(Class classType) {
    switch (classType) {
        case Class::WARRIOR: return &m_WarriorSkillTree;
        case Class::RANGER: return &m_RangerSkillTree;
        case Class::MAGE: return &m_MageSkillTree;
        case Class::PRIEST: return &m_PriestSkillTree;
        default: return nullptr;
    }
}

const ClassSkillTree* TeamData::Tree(Class classType) const {
    switch (classType) {
        case Class::WARRIOR: return m_WarriorSkillTree;
        case Class::RANGER: return m_RangerSkillTree;
        case Class::MAGE: return m_MageSkillTree;
        case Class::PRIEST: return m_PriestSkillTree;
        default: return nullptr;
    }
}

void TeamData::InitClassSkillTree(const std::vector<ClassSkillTree>& trees) {
    // Stores addresses inside the caller's vector, so it must not reallocate while the team is
    // used. A second tree of a class replaces the first, a tree of another class is skipped, and a
    // class absent from the vector keeps its earlier pointer.
    for (const ClassSkillTree& tree : trees)
        if (const ClassSkillTree** slot = Slot(tree.cl)) *slot = &tree;
}

float TeamData::GetBonusSkillTreeStat(StatType stat, Class classType) const {
    const ClassSkillTree* tree = Tree(classType);
    return tree != nullptr ? tree->GetBonusSkillTreeStat(stat) : 0.0f;
}

}  // namespace quintet
