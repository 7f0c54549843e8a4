/*
 * Covers the talent trees from the bonus a node gives to the price of raising it. The fixture
 * writes a small node table into the shared game data, and the tree, the trainer and the team
 * totals all work from it. Adding points directly to a tree skips payment and opening rules, which
 * lets tests set up a state quickly; the trainer is the path that checks, charges and saves. The
 * last test takes a tree through its save form and back.
 */
#include "profile/talents/ClassSkillTree.h"

#include "profile/faces/ProfileFixture.h"
#include "profile/talents/TalentTrainer.h"
#include "profile/talents/TeamData.h"

#include <nlohmann/json.hpp>

namespace quintet::test {
namespace {

// Shared defaults make the arithmetic easy to follow. The first point costs 3 and each further one
// 2 more, so 3, 5, 7. A cap of 40 leaves room for the 30 points that open a following node.
SkillDataConfig Node(int id, int required, StatType stat, float value, float increase) {
    SkillDataConfig node;
    node.id = id;
    node.classType = Class::WARRIOR;
    node.maxPoint = 40;
    node.price = 3;
    node.increasePrice = 2;
    node.stat1 = stat;
    node.value1 = value;
    node.increaseValue1 = increase;
    node.row = 1;
    node.requiredID = required;
    return node;
}

class TalentTreeTest : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        auto& nodes = data->m_WarriorSkillConfig;
        nodes[1] = Node(1, 0, StatType::ATK_PERCENT, 2.0f, 1.0f);
        nodes[2] = Node(2, 1, StatType::ATK_PERCENT, 1.0f, 1.0f);
        nodes[4] = Node(4, 0, StatType::HP_PERCENT, 1.0f, 0.5f);
        nodes[5] = Node(5, 0, StatType::CRIT, 1.0f, 0.5f);
        nodes[6] = Node(6, 0, StatType::CRIT, 1.0f, 0.5f);
        // A requiredID of -1 ties this node to the side branches 4, 5 and 6 and not to a single
        // parent.
        nodes[7] = Node(7, -1, StatType::ATK_SPEED, 1.0f, 1.0f);
        // The one node with two stats. Its first stat does not grow, and its cap of one point
        // makes the limit quick to reach.
        nodes[8] = Node(8, 0, StatType::HP_PERCENT, 5.0f, 0.0f);
        nodes[8].stat2 = StatType::ATK_PERCENT;
        nodes[8].value2 = 1.0f;
        nodes[8].increaseValue2 = 1.0f;
        nodes[8].maxPoint = 1;
        tree.LoadSkillData();
    }

    bool Open(int id) const { return TalentTrainer::IsSkillOpen(tree, data->m_WarriorSkillConfig.at(id)); }

    ClassSkillTree tree{Class::WARRIOR};
    FakeWallet wallet;
    FakeSaver saver;
    // Built from the wallet and the saver, so it must stay declared after them; members are
    // constructed in declaration order.
    TalentTrainer trainer{wallet, saver};
};

TEST_F(TalentTreeTest, PointsGrowTheBonusAndSameStatsAddUp) {
    EXPECT_EQ(tree.GetBonusSkillTreeStat(StatType::ATK_PERCENT), 0.0f) << "a new tree gives nothing";
    tree.AddPointToSkill(1, 1);
    // Base 2 plus 1 for the one point held. The base counts only from the first point on, as the
    // zero above shows.
    EXPECT_FLOAT_EQ(tree.GetBonusSkillTreeStat(StatType::ATK_PERCENT), 3.0f);
    tree.AddPointToSkill(1, 1);
    EXPECT_FLOAT_EQ(tree.GetBonusSkillTreeStat(StatType::ATK_PERCENT), 4.0f);
    tree.AddPointToSkill(8, 1);
    // Node 1 gives 4 with two points and node 8 adds 1 + 1 from its second stat.
    EXPECT_FLOAT_EQ(tree.GetBonusSkillTreeStat(StatType::ATK_PERCENT), 6.0f) << "node 8's second line adds";
    EXPECT_FLOAT_EQ(tree.GetBonusSkillTreeStat(StatType::HP_PERCENT), 5.0f);
    EXPECT_TRUE(tree.IsLearnSkill(1, 2));
    EXPECT_FALSE(tree.IsLearnSkill(1, 3));
    EXPECT_EQ(tree.sk.size(), 2u);

    TeamData team;
    // The vector holds a copy of the tree, so the point added to trees[0] below does not touch the
    // fixture's own. The team refers to these trees, so they have to stay alive while it is asked
    // for totals.
    std::vector<ClassSkillTree> trees{tree, ClassSkillTree(Class::MAGE)};
    team.InitClassSkillTree(trees);
    EXPECT_FLOAT_EQ(team.GetBonusSkillTreeStat(StatType::ATK_PERCENT, Class::WARRIOR), 6.0f);
    EXPECT_EQ(team.GetBonusSkillTreeStat(StatType::ATK_PERCENT, Class::RANGER), 0.0f);
    trees[0].AddPointToSkill(1, 1);
    EXPECT_FLOAT_EQ(team.GetBonusSkillTreeStat(StatType::ATK_PERCENT, Class::WARRIOR), 7.0f)
        << "the team reads the live trees";
}

TEST_F(TalentTreeTest, NodesOpenByThirtyPointsOrBySideBranchesForMinusOne) {
    EXPECT_TRUE(Open(1)) << "requiredID 0 is always open";
    EXPECT_FALSE(Open(2));
    tree.AddPointToSkill(1, 29);
    EXPECT_FALSE(Open(2)) << "29 points are not enough";
    tree.AddPointToSkill(1, 1);
    EXPECT_TRUE(Open(2));

    for (const int side : {4, 5, 6}) {
        // A new tree for each side keeps the points of one branch from helping the next. Ten
        // points in any one of the three are enough, and nine are not.
        ClassSkillTree fresh(Class::WARRIOR);
        fresh.AddPointToSkill(side, 9);
        EXPECT_FALSE(TalentTrainer::IsSkillOpen(fresh, data->m_WarriorSkillConfig.at(7))) << side;
        fresh.AddPointToSkill(side, 1);
        EXPECT_TRUE(TalentTrainer::IsSkillOpen(fresh, data->m_WarriorSkillConfig.at(7))) << side;
    }
    // The tree also holds 30 points in node 1 by now, and they do not open node 7 either.
    tree.AddPointToSkill(8, 1);
    EXPECT_FALSE(Open(7)) << "only nodes 4, 5 and 6 open a -1 node";
}

TEST_F(TalentTreeTest, UpgradePaysPointsAndGoldAddsOnePointAndSaves) {
    wallet.exp = BigNumber(1000);
    wallet.gold = BigNumber(1.0e12);
    // The second argument is the number of points already held, so these are the gold prices of
    // the first and second point.
    const BigNumber gold0 = SkillTables::GetUpgradeSkillGoldPrice(1, 0);
    const BigNumber gold1 = SkillTables::GetUpgradeSkillGoldPrice(1, 1);
    ASSERT_TRUE(trainer.Upgrade(tree, 1));
    ASSERT_TRUE(trainer.Upgrade(tree, 1));
    EXPECT_EQ(tree.GetSkill(1)->p, 2);
    EXPECT_EQ(Value(wallet.exp), 1000.0 - 3 - 5) << "3 for the first point, 3 + 2 for the second";
    // Gold is compared with a tolerance because amounts near 1e12 may be rounded, while the small
    // point totals must match exactly.
    EXPECT_NEAR(Value(wallet.gold), 1.0e12 - Value(gold0) - Value(gold1), 1.0);
    EXPECT_EQ(saver.saves, 2);

    EXPECT_FALSE(trainer.Upgrade(tree, 2)) << "closed node";
    ASSERT_TRUE(trainer.Upgrade(tree, 8));
    EXPECT_FALSE(trainer.IsGoodToUpgrade(tree, 8)) << "at its cap";
    EXPECT_FALSE(trainer.Upgrade(tree, 99)) << "no such node";

    wallet.exp = BigNumber(6);
    EXPECT_FALSE(trainer.Upgrade(tree, 1)) << "the third point costs 7";
    EXPECT_EQ(tree.GetSkill(1)->p, 2);
    EXPECT_EQ(Value(wallet.exp), 6.0);
    // Two upgrades of node 1 and one of node 8 were saved. Refused upgrades must neither save nor
    // take anything from the wallet.
    EXPECT_EQ(saver.saves, 3);
}

TEST_F(TalentTreeTest, ResetForGemsGivesBackTheSkillPointsPaid) {
    tree.AddPointToSkill(1, 3);  // 3 + 5 + 7
    tree.AddPointToSkill(4, 2);  // 3 + 5
    // One gem short of the price, which is 2000 as the drop from 2500 to 500 below shows.
    wallet.gems = 1999;
    EXPECT_EQ(trainer.ResetTree(tree), -1);
    EXPECT_EQ(tree.GetSkill(1)->p, 3) << "too few gems: nothing changes";

    wallet.gems = 2500;
    // 15 for node 1 and 8 for node 4 come back, the prices paid and not the five points held.
    EXPECT_EQ(trainer.ResetTree(tree), 23);
    EXPECT_EQ(wallet.gems, 500);
    EXPECT_EQ(Value(wallet.exp), 23.0);
    EXPECT_EQ(tree.GetSkill(1)->p, 0);
    EXPECT_EQ(tree.sk.size(), 2u) << "nodes stay at 0 points";
    EXPECT_EQ(tree.GetBonusSkillTreeStat(StatType::ATK_PERCENT), 0.0f);
    EXPECT_EQ(tree.GetBonusSkillTreeStat(StatType::HP_PERCENT), 0.0f);

    tree.AddPointToSkill(1, 4);
    tree.AddPointToSkill(5, 1);
    // Reset on the tree itself returns the count of points, 4 + 1, where the trainer's reset
    // returns their cost.
    EXPECT_EQ(tree.Reset(), 5) << "the points the nodes held together";
}

TEST_F(TalentTreeTest, SaveFormRoundTrips) {
    tree.AddPointToSkill(4, 2);
    tree.AddPointToSkill(1, 1);
    // Converting to plain json sorts the keys by name, so the text below does not prove the order
    // of fields. The order of the nodes in the list does survive, 4 before 1 as they were added.
    const nlohmann::json saved = nlohmann::ordered_json(tree);
    EXPECT_EQ(saved.dump(), R"({"cl":1,"sk":[{"id":4,"p":2},{"id":1,"p":1}]})");
    ClassSkillTree back;
    // Unknown keys "x" and "y" must be ignored, and the last entry lacks its id.
    from_json(nlohmann::json::parse(R"({"cl":1,"sk":[{"id":4,"p":2},{"id":1,"p":1,"x":0},{"p":3}],"y":1})"), back);
    // The bonuses are asked for after this call. Node 1 then gives 2 + 1 and node 4 gives 1 + 2 *
    // 0.5, while the entry with id 0 adds nothing to either total.
    back.LoadSkillData();
    EXPECT_EQ(back.sk.size(), 3u);
    EXPECT_EQ(back.sk[2].id, 0) << "a missing id keeps its construction value";
    EXPECT_FLOAT_EQ(back.GetBonusSkillTreeStat(StatType::ATK_PERCENT), 3.0f);
    EXPECT_FLOAT_EQ(back.GetBonusSkillTreeStat(StatType::HP_PERCENT), 2.0f);

    ClassSkillTree nulls;
    // Null behaves like a missing key and leaves the construction values in place.
    from_json(nlohmann::json::parse(R"({"cl":null,"sk":null})"), nulls);
    EXPECT_EQ(nulls.cl, Class::NONE);
    EXPECT_TRUE(nulls.sk.empty());
}

}  // namespace
}  // namespace quintet::test
