/*
 * Tests stone stacks on their own and then together with a hero's sockets. Stones move between the
 * two stores, and the main rule is that socketing, swapping and unsocketing neither create nor
 * lose one. The fixture prepares a hero of rank 2, and the bonus checks confirm that the hero
 * follows what sits in its sockets.
 */
#include "profile/stones/StoneStackList.h"

#include "profile/faces/ProfileFixture.h"
#include "profile/heroes/HeroProfileData.h"
#include "profile/stones/StoneSocketing.h"

#include <nlohmann/json.hpp>

namespace quintet::test {
namespace {

class StoneTest : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        hero.Init(1, Class::WARRIOR);
        hero.Unlock();
        // Rank 2 gives the two sockets, 0 and 1, that the tests fill.
        hero.rk = 2;
        hero.Load();
    }

    int TotalStones() const {
        int total = 0;
        for (const StoneData& stack : stones.sd) total += stack.a;
        // A socket holds a stone id, with 0 for empty, so each filled socket counts as one stone.
        for (const int id : hero.sd) total += id > 0;
        return total;
    }

    StoneStackList stones;
    HeroProfileData hero;
};

TEST_F(StoneTest, StacksLoadWithoutIdZeroAndVanishWhenEmptied) {
    // The input mixes an id of 0, a stack without a count, and an entry with its keys swapped and
    // an unknown one added. Only ids 1 and 3 may remain.
    const auto saved = nlohmann::json::parse(R"([{"i":0,"a":4},{"i":1,"a":2},{"i":2},{"a":1,"i":3,"q":1}])");
    saved.get_to(stones.sd);
    stones.Load();
    ASSERT_EQ(stones.sd.size(), 2u) << "id 0 and an empty stack are dropped";
    EXPECT_EQ(stones.GetStoneAmount(1), 2);
    EXPECT_EQ(stones.GetStoneDataFromInventory(3)->GetStoneLevel(), 2);
    EXPECT_EQ(stones.GetStoneDataFromInventory(3)->GetStoneType(), StoneType::RED);

    stones.ConsumeStoneFromInventory(1, 5);
    EXPECT_EQ(stones.GetStoneDataFromInventory(1), nullptr) << "a count below zero removes the stack too";
    // Taking from a stack that does not exist must do nothing; the final dump shows no entry for
    // id 9.
    stones.ConsumeStoneFromInventory(9, 1);
    stones.AddStoneToInventory(1, 1);
    EXPECT_EQ(stones.sd.back().i, 1) << "a new stack goes to the end";
    EXPECT_EQ(nlohmann::ordered_json(stones.sd).dump(), R"([{"i":3,"a":1},{"i":1,"a":1}])");
}

TEST_F(StoneTest, SocketSwapAndUnsocketKeepTheTotalAndTheBonus) {
    stones.AddStoneToInventory(1, 1);
    stones.AddStoneToInventory(3, 1);
    const int total = TotalStones();

    ASSERT_TRUE(SocketStone(stones, hero, 1, 0));
    EXPECT_EQ(hero.sd[0], 1);
    EXPECT_EQ(stones.GetStoneAmount(1), 0);
    EXPECT_FLOAT_EQ(hero.GetBonusValueFromStone(StatType::ATK_PERCENT), 7.0f);

    ASSERT_TRUE(SocketStone(stones, hero, 3, 0)) << "swap";
    EXPECT_EQ(stones.GetStoneAmount(1), 1) << "the replaced stone goes back to the stacks";
    EXPECT_FLOAT_EQ(hero.GetBonusValueFromStone(StatType::ATK_PERCENT), 11.0f);
    EXPECT_EQ(TotalStones(), total);

    EXPECT_FALSE(SocketStone(stones, hero, 3, 1)) << "no stone 3 left to socket";
    // Stone 1 is back in the stacks by now, so the refusal can only come from the socket index.
    EXPECT_FALSE(SocketStone(stones, hero, 1, 2)) << "rank 2 has two sockets";
    ASSERT_TRUE(SocketStone(stones, hero, 1, 1));
    // Stone 3 in socket 0 gives 11 and stone 1 in socket 1 gives 7.
    EXPECT_FLOAT_EQ(hero.GetBonusValueFromStone(StatType::ATK_PERCENT), 18.0f) << "stones of one stat add up";

    ASSERT_TRUE(UnsocketStone(stones, hero, 0));
    EXPECT_EQ(hero.sd[0], 0);
    EXPECT_EQ(stones.GetStoneAmount(3), 1);
    EXPECT_FLOAT_EQ(hero.GetBonusValueFromStone(StatType::ATK_PERCENT), 7.0f);
    EXPECT_FALSE(UnsocketStone(stones, hero, 0)) << "an empty socket";
    EXPECT_EQ(TotalStones(), total);
}

}  // namespace
}  // namespace quintet::test
