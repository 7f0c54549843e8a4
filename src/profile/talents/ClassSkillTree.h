#pragma once

#include "core/Enums.h"
#include "profile/talents/Skill.h"

#include <map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace quintet {

// One class's talent tree: the nodes that received points and the summed bonus per stat.
// A node returned by GetSkill stays valid until the next node is added.
class ClassSkillTree {
public:
    Class cl = Class::NONE;
    std::vector<Skill> sk;  // in the order nodes first received points

    ClassSkillTree() = default;
    explicit ClassSkillTree(Class classType) : cl(classType) {}

    void LoadSkillData();
    void AddPointToSkill(int id, int points);
    Skill* GetSkill(int id);
    const Skill* GetSkill(int id) const;
    bool IsLearnSkill(int id, int points) const;
    // Every node back to 0 points; returns the points they held. The bonus table is the
    // caller's to rebuild.
    int Reset();
    // The skill points paid for every point the nodes hold, at each point's price.
    int GetSpentSkillPoints() const;
    void UpdateSkillTreeBonusStats();
    float GetBonusSkillTreeStat(StatType stat) const;

private:
    std::map<StatType, float> m_SkillTreeBonusStats;
};

void to_json(nlohmann::ordered_json& out, const ClassSkillTree& tree);
void from_json(const nlohmann::json& in, ClassSkillTree& tree);

}  // namespace quintet
