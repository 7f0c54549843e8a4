/*
 * Checks that FlatTable reads JSON table text the way nlohmann's document parser does.
 * ExpectSameRows gives one text to both readers, wraps each object row in a TableRow on either
 * side and compares what Describe makes of every column. It runs over handwritten edge cases and
 * over the table and language files on disk. The nesting bound applies to the flat reader alone,
 * so its test makes no comparison.
 */
#include "data/FlatTable.h"

#include "host/engine/Engine.h"
#include "host/resources/Resources.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

using namespace quintet;

namespace {

// Folds the three outcomes of a column read into one string, so a single EXPECT_EQ compares values
// and error messages alike. The prefix keeps a column that holds the text "absent" apart from a
// missing one.
std::string Describe(const TableRow& row, const std::string& column) {
    if (!row.Has(column)) {
        return "absent";
    }
    try {
        return "text " + row.Text(column);
    } catch (const TableError& e) {
        return std::string("error ") + e.what();
    }
}

// Every column of every row reads the same from the flat table as from the parsed
// document: the same text, or a rejection with the same message.
void ExpectSameRows(const std::string& text, const std::string& what) {
    // Without exceptions a syntax error yields a discarded value, which the check on the read
    // result relies on.
    const auto document = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    FlatTable table;
    const bool read = table.Read(text);
    // Valid JSON that is no array, such as 12 or {"A":"1"}, must fail the read just as broken text
    // does.
    ASSERT_EQ(read, !document.is_discarded() && document.is_array()) << what;
    if (!read) {
        EXPECT_EQ(table.RowCount(), 0u) << what;
        return;
    }
    ASSERT_EQ(table.RowCount(), document.size()) << what;
    for (std::size_t i = 0; i < document.size(); ++i) {
        const nlohmann::json& element = document[i];
        ASSERT_EQ(table.IsObject(i), element.is_object()) << what << " row " << i;
        if (!element.is_object()) {
            continue;
        }
        const TableRow flat(table.Fields(i), static_cast<int>(i));
        const TableRow parsed(element, static_cast<int>(i));
        // The document keeps one entry per name, the last one, so {"A":"1","B":"2","A":"3"} must
        // count 2 fields, with A reading "3".
        EXPECT_EQ(table.Fields(i).size(), element.size()) << what << " row " << i;
        for (auto it = element.begin(); it != element.end(); ++it) {
            EXPECT_EQ(Describe(flat, it.key()), Describe(parsed, it.key())) << what << " row " << i << " " << it.key();
        }
        EXPECT_FALSE(flat.Has("no such column")) << what;
    }
}

TEST(FlatTableTest, RowsReadAsTheParsedDocumentHasThem) {
    // 1e300 fits a double and stays a value; 1e400 overflows, which makes the parser reject the
    // whole text.
    const char* const cases[] = {
        R"([{"A":"1","B":"x"},{"B":"y","A":"2"}])",
        R"([{"A":"1","B":"2","A":"3"}])",
        R"([{"A":{"x":[1,{"y":2}]},"B":"after"},{"A":[1,[2]],"A":"3"},{"A":"3","A":{}}])",
        R"([{"N":12,"M":-7,"U":18446744073709551615,"F":2.50,"E":1e3,"G":-0.0,"H":1e300,"T":true,"X":false,"Z":null}])",
        R"([{"E":"tab\t quote\" back\\ \u00e9 \ud83d\ude00","":"empty name","K\"ey":"v"}])",
        R"(["x",3,[{"A":"1"}],null,{"A":"2"},{},[]])",
        R"([])",
        R"({"A":"1"})",
        R"("text")",
        R"(12)",
        R"([{"A":"1"})",
        R"([{"A":"1"}] [])",
        R"([{"A":1e400}])",
        "",
        " [ { \"A\" : \"1\" } ] \n",
    };
    for (const char* text : cases) {
        ExpectSameRows(text, text);
    }
}

TEST(FlatTableTest, AValueNestedPastTheBoundFailsTheRead) {
    const auto table = [](std::size_t depth) {
        return R"([{"A":)" + std::string(depth, '[') + std::string(depth, ']') + R"(,"B":"x"}])";
    };
    FlatTable flat;
    EXPECT_TRUE(flat.Read(table(62)));  // with the table and its row, 64 levels
    EXPECT_EQ(flat.RowCount(), 1u);
    EXPECT_FALSE(flat.Read(table(63)));
    // The same table held a row a moment ago, so this also shows that a failed read drops earlier
    // rows.
    EXPECT_EQ(flat.RowCount(), 0u);
    EXPECT_FALSE(flat.Read(table(100000)));
}

TEST(FlatTableTest, AuthoredTablesReadAsTheParsedDocumentHasThem) {
    host::Engine engine;
    int tables = 0;
    for (const std::string folder : {"tables", "languages"}) {
        for (const auto& entry : std::filesystem::directory_iterator(host::Resources::Root() / folder)) {
            if (entry.path().extension() != ".json") {
                continue;
            }
            const auto text = host::Resources::LoadText(folder + "/" + entry.path().stem().string());
            ASSERT_TRUE(text) << entry.path();
            ExpectSameRows(*text, entry.path().string());
            ++tables;
        }
    }
    // Empty folders would otherwise let the test pass without comparing anything.
    EXPECT_GT(tables, 0);
}

}  // namespace
