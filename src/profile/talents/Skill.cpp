/*
 * Ties a talent node to its row in the class's table. The row pointer is borrowed and not saved,
 * so LoadSkillData must run after reading and again if the id changes.
 */
#include "profile/talents/Skill.h"

#include "data/GameData.h"
#include "data/SaveKeys.h"
#include "profile/tables/ProfileTables.h"

namespace quintet {

void Skill::LoadSkillData(Class classType) {
    m_ClassType = classType;
    m_SkillDataConfig = ProfileTables().GetSkillDataConfig(id, classType);
}

std::vector<StatConfig> Skill::GetStats() const {
    // Reads p on each call, so added points need no reload.
    return m_SkillDataConfig != nullptr ? m_SkillDataConfig->GetStatConfigs(p) : std::vector<StatConfig>{};
}

namespace {

constexpr SaveKey<Skill> kSkillKeys[] = {Key<&Skill::id>("id", SaveKind::Number), Key<&Skill::p>("p", SaveKind::Number)};

}  // namespace

void to_json(nlohmann::ordered_json& out, const Skill& skill) { out = WriteKeys(skill, SaveKeys<Skill>(kSkillKeys)); }

void from_json(const nlohmann::json& in, Skill& skill) { ReadKeys(in, skill, SaveKeys<Skill>(kSkillKeys)); }

}  // namespace quintet
