/*
 * Answers the talent screen's questions about one class tree and carries out its two changes.
 * Upgrade goes through IsGoodToUpgrade, which finds the node by id and class, then pays from the
 * wallet, raises the node and announces it. Openness and prices are worked out from the tree's
 * current points on each call, so nothing is cached here.
 */
#include "profile/talents/TalentTrainer.h"

#include "core/EventManager.h"
#include "core/Messages.h"
#include "data/GameData.h"
#include "profile/faces/ProfileSaver.h"
#include "profile/tables/ProfileTables.h"
#include "profile/faces/ProfileWallet.h"

namespace quintet {

int TalentTrainer::Points(const ClassSkillTree& tree, int nodeID) {
    const Skill* node = tree.GetSkill(nodeID);
    return node != nullptr ? node->p : 0;
}

bool TalentTrainer::IsSkillOpen(const ClassSkillTree& tree, const SkillDataConfig& node) {
    if (node.requiredID == 0) return true;
    if (node.requiredID == -1) {
        // The three nodes are asked one by one, not summed: 4, 4 and 4 points do not open the
        // node, the 10 must sit in one of them.
        for (const int side : {4, 5, 6})
            if (tree.IsLearnSkill(side, kSideBranchPoints)) return true;
        return false;
    }
    return tree.IsLearnSkill(node.requiredID, kRequiredPoints);
}

// Asks for the level being bought: a node at 4 points asks for level 5, while GetGoldPrice passes
// the current 4.
int TalentTrainer::GetSkillPointPrice(const ClassSkillTree& tree, const SkillDataConfig& node) {
    return node.GetUpgradeSkillPointPrice(Points(tree, node.id) + 1);
}

BigNumber TalentTrainer::GetGoldPrice(const ClassSkillTree& tree, const SkillDataConfig& node) {
    return SkillTables::GetUpgradeSkillGoldPrice(node.row, Points(tree, node.id));
}

bool TalentTrainer::IsGoodToUpgrade(const ClassSkillTree& tree, int nodeID) const {
    const SkillDataConfig* node = ProfileTables().GetSkillDataConfig(nodeID, tree.cl);
    if (node == nullptr || !IsSkillOpen(tree, *node) || Points(tree, nodeID) >= node->maxPoint) return false;
    return m_Wallet.IsEnoughExp(GetSkillPointPrice(tree, *node)) && m_Wallet.IsEnoughGold(GetGoldPrice(tree, *node));
}

bool TalentTrainer::Upgrade(ClassSkillTree& tree, int nodeID) {
    if (!IsGoodToUpgrade(tree, nodeID)) return false;
    // Dereferenced without a test because IsGoodToUpgrade has just refused a null config.
    const SkillDataConfig& node = *ProfileTables().GetSkillDataConfig(nodeID, tree.cl);
    // Both prices follow from the node's current points, so they are paid before AddPointToSkill;
    // afterwards they would be those of the next point.
    m_Wallet.ConsumeExp(GetSkillPointPrice(tree, node));
    m_Wallet.ConsumeGold(GetGoldPrice(tree, node));
    tree.AddPointToSkill(nodeID, 1);
    EventManager::TriggerEvent(Messages::UpdateSkillInfor);
    EventManager::TriggerEvent(Messages::UpdateHero);
    m_Saver.SaveDataToLocal(false);
    return true;
}

int TalentTrainer::ResetTree(ClassSkillTree& tree) {
    if (!m_Wallet.IsEnoughGem(kResetGemPrice)) return -1;
    // Read before Reset, which clears the points this sum is made of.
    const int refund = tree.GetSpentSkillPoints();
    m_Wallet.ConsumeGem(kResetGemPrice);
    tree.Reset();
    tree.UpdateSkillTreeBonusStats();
    if (refund > 0) m_Wallet.AddSkillPoint(refund, true);
    EventManager::TriggerEvent(Messages::UpdateSkillInfor);
    EventManager::TriggerEvent(Messages::UpdateHero);
    return refund;
}

}  // namespace quintet
