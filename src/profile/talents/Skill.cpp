#include "profile/talents/Skill.h"

#include "data/GameData.h"
#include "profile/tables/ProfileTables.h"
#include "profile/save/SaveFields.h"

namespace quintet {

void Skill::LoadSkillData(Class classType) {
    m_ClassType = classType;
    m_SkillDataConfig = ProfileTables().GetSkillDataConfig(id, classType);
}

std::vector<StatConfig> Skill::GetStats() const {
    return m_SkillDataConfig != nullptr ? m_SkillDataConfig->GetStatConfigs(p) : std::vector<StatConfig>{};
}

void to_json(nlohmann::json& out, const Skill& skill) { out = nlohmann::json{{"id", skill.id}, {"p", skill.p}}; }

void from_json(const nlohmann::json& in, Skill& skill) {
    ReadKey(in, "id", skill.id);
    ReadKey(in, "p", skill.p);
}

}  // namespace quintet
