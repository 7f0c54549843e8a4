/*
 * Checks what each kind of box grants. BoxRoll reads its reward tables from the shared game data
 * and passes every reward to a callback, which the tests collect in a vector and inspect by
 * position: the first reward, the drawn rows, then the box gold. Normal boxes are steered by
 * seeding the shared random stream, while other tests swap in small tables or repeat the roll many
 * times. The seeded test depends on the order in which a box makes its draws.
 */
#include "ui/rewards/BoxRoll.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "host/random/Random.h"
#include "profile/record/PlayerProfileFixture.h"

namespace quintet {
namespace {

BoxRewardPackage Row(Item item, int amount, int chance, int value = 0) {
    BoxRewardPackage row;
    row.itemPack = ItemPackage(item, amount);
    row.chance = chance;
    row.value = value;
    return row;
}

class BoxRollTest : public test::PlayerProfileTest {
protected:
    // Hands out the same object that the roll reads, so a table replaced through it takes effect
    // on the next box.
    GameData& Data() { return *GameData::m_Instance; }
    // Runs one opening and returns its rewards in the order they were granted, which is why tests
    // can speak of the front, index 1 and the back. The zero stands for a player who has passed no
    // level, so gold comes out at its floors.
    template <class Open>
    std::vector<ItemPackage> Roll(Open open) {
        std::vector<ItemPackage> granted;
        BoxRoll roll(Data(), BigNumber(0), [&granted](const ItemPackage& p) { granted.push_back(p); });
        open(roll);
        return granted;
    }
    // A rare box with no hero chosen. As a plain function it can be handed to Roll by name.
    static void Rare(BoxRoll& roll) { roll.Rare(nullptr); }
    // Counts packages and not amounts: one package of two pieces counts as one.
    static int Count(const std::vector<ItemPackage>& granted, Item item) {
        return static_cast<int>(std::count_if(granted.begin(), granted.end(), [item](const auto& p) { return p.item == item; }));
    }
};

// The seed whose normal box draws r = `r` (after the one or two hero pieces).
std::uint64_t SeedWithR(int r) {
    // The loop ends only when a seed fits, so r must be a value the draw can give, 0 to 99.
    for (std::uint64_t seed = 1;; ++seed) {
        host::Random::InitState(seed);
        // This result is thrown away on purpose. It takes the place of the draw for the number of
        // pieces, which a normal box makes first; if the box's draw order changes, the seeds found
        // here no longer lead to r.
        host::Random::Range(1, 3);
        if (host::Random::Range(0, 100) == r) return seed;
    }
}

TEST_F(BoxRollTest, ANormalBoxDrawsItsRowOnlyBelowThirty) {
    for (const auto& [r, rows] : std::vector<std::pair<int, int>>{{29, 1}, {30, 0}, {0, 1}, {99, 0}}) {
        // The search has moved the random stream, so it is set back to the found seed just before
        // the roll. Any draw placed in between would shift r.
        host::Random::InitState(SeedWithR(r));
        const std::vector<ItemPackage> granted = Roll([](BoxRoll& r) { r.Normal(); });
        // Pieces first and gold last make two, and a drawn row sits between them. So 29 gives
        // three rewards and 30 gives two.
        ASSERT_EQ(static_cast<int>(granted.size()), 2 + rows) << "r " << r;
        EXPECT_EQ(granted.front().item, Item::RANDOM_HERO_PIECE);
        const int pieces = granted.front().GetAmount().ToInt();
        EXPECT_TRUE(pieces == 1 || pieces == 2);
        // The last is the box gold, at its floor for a player who passed no level yet.
        EXPECT_EQ(granted.back().item, Item::GOLD);
        EXPECT_EQ(granted.back().GetAmount(), BigNumber(10000));
    }
}

TEST_F(BoxRollTest, ARareBoxWithAHeroGivesItsFivePiecesFirst) {
    const HeroDataConfig* hero = Data().GetRandomHero();
    ASSERT_NE(hero, nullptr);
    // Nothing is seeded here, so the roll is repeated and only what holds for each box is checked:
    // three or four rewards, the pieces first and the gold last.
    for (int i = 0; i < 20; ++i) {
        std::vector<ItemPackage> granted;
        BoxRoll(Data(), BigNumber(0), [&granted](const ItemPackage& p) { granted.push_back(p); }).Rare(hero);
        ASSERT_GE(granted.size(), 3u);
        EXPECT_EQ(granted.front().item, Item::HERO_PIECE);
        EXPECT_EQ(granted.front().i2, hero->id);
        EXPECT_EQ(granted.front().i3, static_cast<int>(hero->classType));
        EXPECT_EQ(granted.front().GetAmount(), BigNumber(5));
        EXPECT_LE(granted.size(), 4u);
        EXPECT_EQ(granted.back().GetAmount(), BigNumber(30000));  // the rare box gold's floor
    }
}

TEST_F(BoxRollTest, CappedHeroPiecesDrawFromTheRestAndEmptyTablesDrawNothing) {
    struct Case {
        const char* name;
        std::vector<BoxRewardPackage> rows;
        int rareMax, epicMax;  // random hero pieces per box, the first reward included
        int epicRows;          // rows an epic box draws
    };
    // The first table makes pieces nearly certain, so the cap must step in. The second has nothing
    // left once pieces are capped, so an epic box stops after 2 rows. The third has nothing to
    // draw from the start.
    const std::vector<Case> cases = {
        {"mostly pieces", {Row(Item::RANDOM_HERO_PIECE, 1, 1000), Row(Item::GEM, 5, 1)}, 2, 3, 5},
        {"only pieces", {Row(Item::RANDOM_HERO_PIECE, 1, 10), Row(Item::RANDOM_HERO_PIECE, 2, 10)}, 2, 3, 2},
        {"empty", {}, 1, 1, 0},
    };
    for (const Case& c : cases) {
        Data().m_RareBoxRewardPackages = c.rows;
        Data().m_EpicBoxRewardPackages = c.rows;
        for (int box = 0; box < 30; ++box) {
            const std::vector<ItemPackage> rare = Roll(Rare);
            // Only an upper bound, while the epic box below is checked exactly.
            EXPECT_LE(Count(rare, Item::RANDOM_HERO_PIECE), c.rareMax) << c.name;
            const std::vector<ItemPackage> epic = Roll([](BoxRoll& r) { r.Epic(); });
            // For "mostly pieces" this is min(3, 1 + 5) = 3: the first reward and two drawn rows.
            // The other three of the five rows must then be gems, so one table row can be drawn
            // repeatedly. For "empty" it is min(1, 1 + 0) = 1.
            EXPECT_EQ(Count(epic, Item::RANDOM_HERO_PIECE), std::min(c.epicMax, 1 + c.epicRows)) << c.name;
            EXPECT_EQ(static_cast<int>(epic.size()), 2 + c.epicRows) << c.name;
        }
    }
}

TEST_F(BoxRollTest, BoxGoldKeepsItsFloorsAtBestLevelZero) {
    // With gold as the sole row, whatever is drawn is gold, so index 1 is known to be a gold row.
    // Its own amount of 1 is not what is granted: the floor replaces it.
    Data().m_RareBoxRewardPackages = {Row(Item::GOLD, 1, 1)};
    Data().m_EpicBoxRewardPackages = {Row(Item::GOLD, 1, 1)};
    const std::vector<ItemPackage> rare = Roll(Rare);
    EXPECT_EQ(rare[1].GetAmount(), BigNumber(10000));   // a drawn gold row
    EXPECT_EQ(rare.back().GetAmount(), BigNumber(30000));
    const std::vector<ItemPackage> epic = Roll([](BoxRoll& r) { r.Epic(); });
    EXPECT_EQ(epic[1].GetAmount(), BigNumber(50000));
    EXPECT_EQ(epic.back().GetAmount(), BigNumber(10000));
    // An empty gold table leaves the box without gold rather than failing.
    Data().m_NormalBoxGoldRewardPackages.clear();
    EXPECT_EQ(Count(Roll([](BoxRoll& r) { r.Normal(); }), Item::GOLD), 0);
}

TEST_F(BoxRollTest, HeroAndEquipmentBoxesGiveThreeEach) {
    const std::vector<ItemPackage> heroes = Roll([](BoxRoll& r) { r.Hero(); });
    ASSERT_EQ(heroes.size(), 3u);
    for (const ItemPackage& p : heroes) {
        EXPECT_EQ(p.item, Item::HERO_PIECE);
        EXPECT_EQ(p.GetAmount(), BigNumber(5));
    }
    const std::vector<ItemPackage> items = Roll([](BoxRoll& r) { r.Equipment(); });
    ASSERT_EQ(items.size(), 3u);
    for (const ItemPackage& p : items) {
        // A range check on the enum, so it relies on the equipment items lying between WEAPON_ITEM
        // and BOOTS_ITEM in Item's order.
        EXPECT_GE(p.item, Item::WEAPON_ITEM);
        EXPECT_LE(p.item, Item::BOOTS_ITEM);
        EXPECT_GE(p.i3, 1);
        EXPECT_LE(p.i3, 4);
    }
}

}  // namespace
}  // namespace quintet
