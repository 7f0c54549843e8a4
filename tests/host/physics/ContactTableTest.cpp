/*
 * Runs a long random mix of inserts and erasures on ContactTable and on a std::map, then compares
 * the two over the whole key range.
 */
#include "host/physics/internal/ContactTable.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace host {
namespace {

// Random adds and drops against a map: every key stays findable, none lingers.
TEST(ContactTableTest, FindsWhatItHoldsThroughAddsAndDrops) {
    ContactTable table;
    std::map<std::uint64_t, std::uint32_t> reference;
    // The fixed seed makes a failing run repeatable.
    std::mt19937 random(7);
    for (int round = 0; round < 20000; ++round) {
        const std::uint64_t key = random() % 700;  // few keys: many collisions in the index
        if (random() % 3 != 0) {
            ContactPair pair;
            pair.key = key;
            pair.stamp = static_cast<std::uint32_t>(round);
            table.Insert(pair);
            // Inserting a key that is already held must replace its pair: the map overwrites too,
            // and both size and stamp are compared at the end.
            reference[key] = pair.stamp;
        } else if (ContactPair* found = table.Find(key)) {
            // EraseAt takes a position, which the pointer gives because the pairs lie in one
            // contiguous array.
            table.EraseAt(static_cast<std::size_t>(found - table.pairs().data()));
            reference.erase(key);
        }
    }
    ASSERT_EQ(table.size(), reference.size());
    for (std::uint64_t key = 0; key < 700; ++key) {
        const ContactPair* found = table.Find(key);
        const auto expected = reference.find(key);
        ASSERT_EQ(found != nullptr, expected != reference.end()) << key;
        if (found != nullptr) {
            EXPECT_EQ(found->stamp, expected->second);
        }
    }
}

}  // namespace
}  // namespace host
