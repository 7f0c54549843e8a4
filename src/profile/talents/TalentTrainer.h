#pragma once

#include "core/BigNumber.h"
#include "data/SkillDataConfig.h"
#include "profile/talents/ClassSkillTree.h"

namespace quintet {

class ProfileSaver;
class ProfileWallet;

// The talent screen's rules on a tree: which nodes are open, what a point costs, buying a
// point and the gem-priced reset. Wallet and saver belong to the profile and outlive this.
class TalentTrainer {
public:
    static constexpr int kRequiredPoints = 30;    // in the node that opens the next one
    static constexpr int kSideBranchPoints = 10;  // in node 4, 5 or 6, for nodes that name -1
    static constexpr int kResetGemPrice = 2000;

    TalentTrainer(ProfileWallet& wallet, ProfileSaver& saver) : m_Wallet(wallet), m_Saver(saver) {}

    static bool IsSkillOpen(const ClassSkillTree& tree, const SkillDataConfig& node);
    // Skill points and gold for raising the node from its current points by one.
    static int GetSkillPointPrice(const ClassSkillTree& tree, const SkillDataConfig& node);
    static BigNumber GetGoldPrice(const ClassSkillTree& tree, const SkillDataConfig& node);

    // Open, below its cap and affordable.
    bool IsGoodToUpgrade(const ClassSkillTree& tree, int nodeID) const;
    // Pays, adds one point, tells the hero screens and saves; false (nothing changed) otherwise.
    bool Upgrade(ClassSkillTree& tree, int nodeID);
    // For 2000 gems every node goes back to 0 and the skill points paid for them come back;
    // returns those points, or -1 when the gems are short (nothing changed).
    int ResetTree(ClassSkillTree& tree);

private:
    static int Points(const ClassSkillTree& tree, int nodeID);

    ProfileWallet& m_Wallet;
    ProfileSaver& m_Saver;
};

}  // namespace quintet
