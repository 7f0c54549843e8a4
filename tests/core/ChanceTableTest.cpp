/*
 * Pins how a weighted table keeps its rows and total, and how it turns a roll or a random draw
 * into an item. The first three tests need no engine: they pass fixed rolls to GetItem and read
 * total and table directly. The last two create a host::Engine before using host::Random, and seed
 * it so that the draws repeat from run to run.
 */
#include "core/ChanceTable.h"

#include <map>

#include <gtest/gtest.h>

#include "host/engine/Engine.h"
#include "host/random/Random.h"

using namespace quintet;

namespace {

enum class Slot { NONE = 0, A = 1, B = 2, C = 3 };

TEST(ChanceTableTest, IgnoresNonPositiveWeightsAndPicksByRunningSum) {
    ChanceTable<Slot> table;
    table.AddItem(Slot::A, 10);
    table.AddItem(Slot::B, 0);
    table.AddItem(Slot::B, -5);
    // With A at 10 and C at 30 the running sums are 10 and 40. Rolls 0 to 9 give A, 10 to 39 give
    // C, and 40 lies past the last row.
    table.AddItem(Slot::C, 30);
    EXPECT_EQ(table.total, 40);
    ASSERT_EQ(table.table.size(), 2u);
    EXPECT_EQ(table.GetItem(0), Slot::A);
    EXPECT_EQ(table.GetItem(9), Slot::A);
    EXPECT_EQ(table.GetItem(10), Slot::C);
    EXPECT_EQ(table.GetItem(39), Slot::C);
    EXPECT_EQ(table.GetItem(40), Slot::NONE);
}

TEST(ChanceTableTest, RemoveClearAndCopyKeepTheTotalTrue) {
    ChanceTable<int> table;
    table.AddItem(7, 5);
    table.AddItem(8, 3);
    table.AddItem(7, 5);
    table.RemoveItem(9);
    EXPECT_EQ(table.total, 13);
    EXPECT_EQ(table.table.size(), 3u);

    // Both rows with id 7 go in one call: 13 - 5 - 5 = 3.
    table.RemoveItem(7);
    ASSERT_EQ(table.table.size(), 1u);
    EXPECT_EQ(table.table[0].id, 8);
    EXPECT_EQ(table.total, 3);

    ChanceTable<int> copy;
    // This row must vanish: a CopyTable that merged would leave a total of 4.
    copy.AddItem(1, 1);
    copy.CopyTable(table);
    EXPECT_EQ(copy.total, 3);
    EXPECT_EQ(copy.GetItem(0), 8);

    table.ClearTable();
    EXPECT_EQ(table.total, 0);
    EXPECT_TRUE(table.table.empty());
    EXPECT_EQ(copy.table.size(), 1u);  // a copy, not a view
}

TEST(ChanceTableTest, ReferencesCompareByIdentity) {
    struct Record {
        int id;
    };
    Record first{1}, twin{1};
    ChanceTable<const Record*> table;
    table.AddItem(&first, 2);
    table.AddItem(&twin, 2);
    table.RemoveItem(&twin);
    ASSERT_EQ(table.table.size(), 1u);
    EXPECT_EQ(table.GetItem(0), &first);
    EXPECT_EQ(table.GetItem(2), nullptr);
}

TEST(ChanceTableTest, EmptyTableGivesTheDefaultWithoutDrawing) {
    host::Engine engine;
    ChanceTable<int> table;
    table.AddItem(5, 0);
    host::Random::InitState(42);
    EXPECT_EQ(table.GetRandomItem(), 0);
    const float next = host::Random::value();
    // Seeding again repeats the first value, so the two match only if GetRandomItem took nothing
    // from the sequence.
    host::Random::InitState(42);
    EXPECT_EQ(host::Random::value(), next);
}

TEST(ChanceTableTest, DrawsFollowTheWeights) {
    host::Engine engine;
    host::Random::InitState(7);
    ChanceTable<Slot> table;
    table.AddItem(Slot::A, 10);
    table.AddItem(Slot::B, 5);
    table.AddItem(Slot::C, 30);
    table.AddItem(Slot::B, 5);  // duplicates add up: B weighs 10
    // The weights add up to 50, so the expected shares are 10/50, 10/50 and 30/50.
    std::map<Slot, int> counts;
    constexpr int kDraws = 50000;
    for (int i = 0; i < kDraws; ++i) ++counts[table.GetRandomItem()];
    EXPECT_EQ(counts.count(Slot::NONE), 0u);
    EXPECT_NEAR(counts[Slot::A] / double(kDraws), 0.2, 0.01);
    EXPECT_NEAR(counts[Slot::B] / double(kDraws), 0.2, 0.01);
    EXPECT_NEAR(counts[Slot::C] / double(kDraws), 0.6, 0.01);
}

}  // namespace
