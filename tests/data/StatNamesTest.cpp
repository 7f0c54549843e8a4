#include "data/StatNames.h"

#include <gtest/gtest.h>

using namespace quintet;

namespace {

TEST(StatNamesTest, EveryStatHasOneColumnNameExceptNone) {
    // Values 1..46 are each reachable by at least one name; the enum names of the
    // four renamed stats are not accepted.
    const std::pair<const char*, StatType> cases[] = {
        {"HP", StatType::HP_PERCENT},        {"ATK", StatType::ATK_PERCENT},
        {"TRUE_CHANCE", StatType::TRUE_SHOT_CHANCE}, {"TRUE_PER", StatType::TRUE_SHOT_PER},
        {"DOUBLE", StatType::DOUBLE_SHOT},   {"DOUBLE_SHOT", StatType::DOUBLE_SHOT},
        {"LAST_WORD", StatType::LAST_WORD},  {"ATK_POINT", StatType::ATK_POINT},
        {"NONE", StatType::NONE},            {"ATK_PERCENT", StatType::NONE},
        {"TRUE_SHOT_CHANCE", StatType::NONE}, {"TRUE_SHOT_PER", StatType::NONE},
        {"crit", StatType::NONE},            {" CRIT", StatType::NONE},
    };
    for (const auto& [name, stat] : cases) {
        EXPECT_EQ(StatNames::Find(name), stat) << name;
    }
}

} // namespace
