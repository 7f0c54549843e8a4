/*
 * Feeds short JSON tables through ForEachRow and LoadTable and checks the rows that reach the
 * callback, the log entries and the returned bool. A row that fails costs one log entry and the
 * walk goes on, so the result is still true. False is kept for a table that cannot be read as an
 * array of rows.
 */
#include "data/TableLoader.h"

#include "host/engine/Engine.h"
#include "host/log/LogCapture.h"
#include "host/resources/Resources.h"

#include <gtest/gtest.h>

#include <map>

using namespace quintet;

namespace {

using host::LogLevel;

// Five rows give two values and three errors. Row 2 fails because its V is present but empty,
// which the default 0 does not cover; row 3 repeats key 1; row 4 has no ID. Row 5 lacks V
// altogether, so it is stored as 0.
TEST(TableLoaderTest, RowGuardLogsAndSkipsFailingRows) {
    host::LogCapture log;
    std::map<int, int> values;
    const bool ok = ForEachRow("T", std::string(R"([{"ID":"1","V":"10"},{"ID":"2","V":""},{"ID":"1","V":"30"},
                                                    {"V":"4"},{"ID":"5"}])"),
                               kRowError, LogLevel::Error, [&](const TableRow& row) {
                                   const int id = row.Int("ID");
                                   const int v = row.Int("V", 0);
                                   // emplace leaves an existing entry alone, so key 1 keeps 10 and
                                   // the 30 is dropped.
                                   if (!values.emplace(id, v).second) {
                                       throw TableError("key " + std::to_string(id) + " repeats");
                                   }
                               });
    EXPECT_TRUE(ok);
    EXPECT_EQ(values, (std::map<int, int>{{1, 10}, {5, 0}}));
    EXPECT_EQ(log.Count("Erro  "), 3u);
    EXPECT_TRUE(log.Contains("Erro  key 1 repeats", LogLevel::Error));
    EXPECT_TRUE(log.Contains("Erro  column \"V\"", LogLevel::Error));
}

TEST(TableLoaderTest, RowErrorTextAndLevelAreTheCallers) {
    host::LogCapture log;
    ForEachRow("Enemy", std::string(R"([{}])"), kEnemyRowError, LogLevel::Info,
               [](const TableRow& row) { row.Int("ID"); });
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Info);
    // rfind with position 0 can match only at the start, so this checks a prefix.
    EXPECT_EQ(log.Entries()[0].text.rfind("Error  ", 0), 0u);
}

TEST(TableLoaderTest, NonObjectRowIsSkipped) {
    host::LogCapture log;
    int rows = 0;
    ForEachRow("T", std::string(R"(["x", {"ID":"1"}])"), kRowError, LogLevel::Error,
               [&](const TableRow& row) { rows += row.Int("ID"); });
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(log.Count("Erro  "), 1u);
}

// The three cases are no text, text cut off in the middle, and valid JSON whose root is an object
// instead of an array. The log is not cleared between them, so each check looks for its own table
// name.
TEST(TableLoaderTest, MissingOrBrokenTableIsReportedByName) {
    host::LogCapture log;
    int rows = 0;
    const auto count = [&](const TableRow&) { ++rows; };
    EXPECT_FALSE(ForEachRow("Gone", std::optional<std::string>{}, kRowError, LogLevel::Error, count));
    EXPECT_TRUE(log.Contains("\"Gone\"", LogLevel::Error));
    EXPECT_FALSE(ForEachRow("Broken", std::string("[{\"ID\":"), kRowError, LogLevel::Error, count));
    EXPECT_TRUE(log.Contains("\"Broken\"", LogLevel::Error));
    EXPECT_FALSE(ForEachRow("Object", std::string(R"({"ID":"1"})"), kRowError, LogLevel::Error, count));
    EXPECT_TRUE(log.Contains("\"Object\"", LogLevel::Error));
    EXPECT_EQ(rows, 0);
}

TEST(TableLoaderTest, LoadTableReadsTheTablesFolder) {
    host::Engine engine;
    host::Resources::AddText("tables/Fixture", R"([{"ID":"3"}])");
    int sum = 0;
    EXPECT_TRUE(LoadTable(DataText{}, "Fixture", kRowError, LogLevel::Error,
                          [&](const TableRow& row) { sum += row.Int("ID"); }));
    EXPECT_EQ(sum, 3);
}

} // namespace
