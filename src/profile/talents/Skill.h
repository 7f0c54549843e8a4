#pragma once

#include "core/Enums.h"
#include "data/SkillDataConfig.h"
#include "data/StatConfig.h"

#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace quintet {

// One talent node with the points put into it.
class Skill {
public:
    int id = 0;  // node id in the class's talent table
    int p = 0;   // points in the node (its level)

    void LoadSkillData(Class classType);
    // The node's stat lines at its points; empty when its row is missing.
    std::vector<StatConfig> GetStats() const;
    // nullptr when the class's talent table has no such node.
    const SkillDataConfig* GetSkillDataConfig() const { return m_SkillDataConfig; }
    Class GetClassType() const { return m_ClassType; }

private:
    Class m_ClassType = Class::NONE;
    const SkillDataConfig* m_SkillDataConfig = nullptr;
};

void to_json(nlohmann::ordered_json& out, const Skill& skill);
void from_json(const nlohmann::json& in, Skill& skill);

}  // namespace quintet
