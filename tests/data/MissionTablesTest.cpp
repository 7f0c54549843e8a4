/*
 * Covers the daily gifts, the quest and achievement rows, and the levels that line-up slots
 * require. Gift rows load into a list that GetDailyGift reads by position, starting over past its
 * end. Quest and achievement rows load together with a text source, from which GetDesFormat takes
 * its wording. Slot levels need no table and come from a static method.
 */
#include "data/MissionTables.h"

#include <gtest/gtest.h>

#include "FakeGameTexts.h"
#include "host/engine/Engine.h"
#include "host/log/LogCapture.h"
#include "host/resources/Resources.h"

using namespace quintet;

namespace {

class MissionTablesTest : public ::testing::Test {
protected:
    host::Engine engine;
    DataText data;
    // Answers a text id with a text that shows the id, such as T700, so a test can tell which one
    // was asked for. Declared before the tables, it also outlives them.
    FakeGameTexts texts;
    MissionTables tables;
};

TEST_F(MissionTablesTest, DailyGiftsAreKeyedByPosition) {
    host::Resources::AddText("tables/DailyGift", R"([
        {"Day":"1","Item":"1","Amount":"50"},
        {"Day":"2","Item":"x"},
        {"Day":"9","Item":"12","Amount":"5","ID2":"3","ID3":"2"}])");
    host::LogCapture log;
    tables.LoadDailyGift(data);
    EXPECT_TRUE(log.Contains("Erro  ", host::LogLevel::Error));

    const DailyGift* first = tables.GetDailyGift(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->reward.item, Item::GEM);
    EXPECT_EQ(first->reward.GetAmount(), BigNumber(50));

    // The row for day 2 was rejected for its Item, so the row marked Day 9 moves up to second
    // place and answers for day 2. The Day column is kept in the gift but is not the key.
    const DailyGift* second = tables.GetDailyGift(2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->day, 9);
    EXPECT_EQ(second->reward.item, Item::HERO_PIECE);
    EXPECT_EQ(second->reward.i2, 3);
    EXPECT_EQ(second->reward.i3, 2);
    EXPECT_EQ(second->reward.k, 1);
}

TEST_F(MissionTablesTest, DaysPastTheTableWrapAround) {
    host::Resources::AddText("tables/DailyGift", R"([{"Day":"1"},{"Day":"2"},{"Day":"3"}])");
    tables.LoadDailyGift(data);
    // With three gifts, day 5 gives (5 - 1) % 3 + 1 = 2. Days below 1 do not wrap backwards: 0 and
    // -4 both give the first gift.
    const std::pair<int, int> cases[] = {{3, 3}, {4, 1}, {5, 2}, {7, 1}, {0, 1}, {-4, 1}};
    for (const auto& [day, gift] : cases) EXPECT_EQ(tables.GetDailyGift(day)->day, gift) << day;
    // A row with only a Day is still valid, and its reward falls back to GOLD.
    EXPECT_EQ(tables.GetDailyGift(1)->reward.item, Item::GOLD);

    MissionTables empty;
    EXPECT_EQ(empty.GetDailyGift(1), nullptr);
}

TEST_F(MissionTablesTest, TextRowsKeepRepeatedIdsInOrder) {
    host::Resources::AddText("tables/Quest", R"([
        {"ID":"4","TextID":"700"},{"ID":"4","TextID":"701"},{"ID":"5"},{"ID":"6","TextID":"702"}])");
    host::Resources::AddText("tables/Achievement", R"([{"ID":"1","TextID":"800"},{"ID":"1","TextID":"801"}])");
    host::LogCapture log;
    tables.LoadQuest(data, texts);
    tables.LoadAchievement(data, texts);
    EXPECT_EQ(log.Count("Erro  "), 1u);  // quest 5 has no "TextID"

    // Four rows less quest 5 leave three. Both rows with id 4 stay, and the lookup returns the
    // earlier one, 700.
    ASSERT_EQ(tables.m_QuestInfos.size(), 3u);
    EXPECT_EQ(tables.GetQuestInfo(4)->dID, 700);
    EXPECT_EQ(tables.GetQuestInfo(4)->GetDesFormat(), "T700");
    EXPECT_EQ(tables.GetQuestInfo(5), nullptr);
    EXPECT_EQ(tables.GetQuestInfo(99), nullptr);

    ASSERT_EQ(tables.m_AchievementInfos.size(), 2u);
    // Reached by index, because a lookup by id 1 would stop at the first of the two rows.
    EXPECT_EQ(tables.m_AchievementInfos[1].GetDesFormat(), "T801");
}

TEST(LineUpSlotTest, RequiredLevels) {
    // Slot 6 gives 0 just like the free slots 1 and 2, so a 0 does not prove that a slot exists.
    const std::pair<int, int> cases[] = {{1, 0}, {2, 0}, {3, 6}, {4, 21}, {5, 51}, {6, 0}};
    for (const auto& [slot, level] : cases) EXPECT_EQ(MissionTables::GetLineUpSlotRequireLevel(slot), level) << slot;
}

}  // namespace
