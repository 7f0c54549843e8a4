/*
 * Holds the talent nodes of one class and derives a table of summed stat bonuses from them. Only
 * the class and the nodes are saved, so LoadSkillData must run after reading to look up each
 * node's row and rebuild the table.
 */
#include "profile/talents/ClassSkillTree.h"

#include "data/SaveKeys.h"

#include <algorithm>

namespace quintet {

void ClassSkillTree::LoadSkillData() {
    for (Skill& node : sk) node.LoadSkillData(cl);
    UpdateSkillTreeBonusStats();
}

Skill* ClassSkillTree::GetSkill(int id) {
    const auto it = std::find_if(sk.begin(), sk.end(), [id](const Skill& node) { return node.id == id; });
    return it != sk.end() ? &*it : nullptr;
}

// The other overload only searches, so casting const away changes nothing.
const Skill* ClassSkillTree::GetSkill(int id) const { return const_cast<ClassSkillTree*>(this)->GetSkill(id); }

void ClassSkillTree::AddPointToSkill(int id, int points) {
    Skill* node = GetSkill(id);
    if (node == nullptr) {
        node = &sk.emplace_back();
        node->id = id;
        // Needs the id set first; without its row the new node would add no bonus.
        node->LoadSkillData(cl);
    }
    node->p += points;
    UpdateSkillTreeBonusStats();
}

bool ClassSkillTree::IsLearnSkill(int id, int points) const {
    const Skill* node = GetSkill(id);
    return node != nullptr && node->p >= points;
}

// Counts points, not their price, and keeps the emptied nodes in the list.
int ClassSkillTree::Reset() {
    int held = 0;
    for (Skill& node : sk) {
        held += node.p;
        node.p = 0;
    }
    return held;
}

// With prices 1, 2 and 4, a node at 3 points adds 7, where Reset would return 3. Call it before
// Reset, which zeroes the points it reads.
int ClassSkillTree::GetSpentSkillPoints() const {
    int spent = 0;
    for (const Skill& node : sk) {
        const SkillDataConfig* config = node.GetSkillDataConfig();
        if (config == nullptr) continue;
        for (int level = 1; level <= node.p; ++level) spent += config->GetUpgradeSkillPointPrice(level);
    }
    return spent;
}

void ClassSkillTree::UpdateSkillTreeBonusStats() {
    // Cleared first so that repeated calls do not pile up; nodes sharing a stat then add together,
    // 5 and 3 giving 8.
    m_SkillTreeBonusStats.clear();
    for (const Skill& node : sk) {
        const SkillDataConfig* config = node.GetSkillDataConfig();
        if (config == nullptr || node.p <= 0) continue;
        if (config->stat1 != StatType::NONE) m_SkillTreeBonusStats[config->stat1] += config->GetValue1(node.p);
        if (config->stat2 != StatType::NONE) m_SkillTreeBonusStats[config->stat2] += config->GetValue2(node.p);
    }
}

float ClassSkillTree::GetBonusSkillTreeStat(StatType stat) const {
    const auto it = m_SkillTreeBonusStats.find(stat);
    return it != m_SkillTreeBonusStats.end() ? it->second : 0.0f;
}

namespace {

constexpr SaveKey<ClassSkillTree> kTreeKeys[] = {
    Key<&ClassSkillTree::cl>("cl", SaveKind::Number),
    Key<&ClassSkillTree::sk>("sk", SaveKind::List),
};

}  // namespace

void to_json(nlohmann::ordered_json& out, const ClassSkillTree& tree) {
    out = WriteKeys(tree, SaveKeys<ClassSkillTree>(kTreeKeys));
}

void from_json(const nlohmann::json& in, ClassSkillTree& tree) { ReadKeys(in, tree, SaveKeys<ClassSkillTree>(kTreeKeys)); }

}  // namespace quintet
