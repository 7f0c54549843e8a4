/*
 * Checks how TableRow turns the text of one JSON object's columns into typed values. Each test
 * parses a row, wraps it with a position and calls the typed getters. A present value is converted
 * or rejected with TableError, and a default normally stands in only for an absent column. List
 * getters differ: IdList drops and logs bad items, while StatList rejects the whole list and also
 * uses its fallback for empty text.
 */
#include "data/TableRow.h"

#include "host/log/LogCapture.h"

#include <gtest/gtest.h>

using namespace quintet;

namespace {

// parse throws on malformed JSON, so a mistyped fixture fails its test instead of giving an odd
// row.
nlohmann::json Row(std::string_view text) {
    return nlohmann::json::parse(text);
}

// Outer spaces and a single sign are accepted. A fraction, an exponent, a hex prefix, trailing
// letters or a value past the int range rejects, even "3.0", which is whole.
TEST(TableRowTest, IntegerConversions) {
    struct Case {
        const char* text;
        std::optional<int> expected; // none: rejects
    };
    // The lowest int is written as -2147483647 - 1 because the literal 2147483648 does not fit an
    // int before the minus is applied.
    const Case cases[] = {
        {"3", 3},      {"-12", -12}, {"+7", 7},        {"  42 ", 42}, {"3.0", {}},  {"", {}},
        {"1e3", {}},   {"12a", {}},  {"+-1", {}},      {"--1", {}},   {"0x10", {}}, {"2147483648", {}},
        {"-2147483648", -2147483647 - 1},
    };
    for (const auto& c : cases) {
        const auto json = nlohmann::json{{"N", c.text}};
        const TableRow row(json, 0);
        if (c.expected) {
            EXPECT_EQ(row.Int("N"), *c.expected) << c.text;
            EXPECT_EQ(row.Int("N", 99), *c.expected) << c.text;
        } else {
            EXPECT_THROW(row.Int("N"), TableError) << c.text;
            EXPECT_THROW(row.Int("N", 99), TableError) << "a present value is always converted: " << c.text;
        }
    }
}

// Flag, Stat and IdList have a built-in answer for an absent column: false, NONE and an empty
// list. Int, Decimal and StatList throw unless the caller passes a default, and IdList throws too
// when its second argument marks the column as required.
TEST(TableRowTest, AbsentColumnTakesDefaultOrRejects) {
    const auto json = Row(R"({"Other": "1"})");
    const TableRow row(json, 4);
    EXPECT_FALSE(row.Has("N"));
    EXPECT_EQ(row.Int("N", 5), 5);
    EXPECT_FLOAT_EQ(row.Decimal("N", 1.5f), 1.5f);
    EXPECT_FALSE(row.Flag("N"));
    EXPECT_TRUE(row.Flag("N", true));
    EXPECT_EQ(row.Text("N", "x"), "x");
    EXPECT_EQ(row.OptionalText("N"), std::nullopt);
    EXPECT_EQ(row.Stat("N"), StatType::NONE);
    EXPECT_TRUE(row.IdList("N").empty());
    EXPECT_THROW(row.Int("N"), TableError);
    EXPECT_THROW(row.Decimal("N"), TableError);
    EXPECT_THROW(row.IdList("N", true), TableError);
    EXPECT_THROW(row.StatList("N"), TableError);
    EXPECT_EQ(row.position(), 4);
}

// Spaces and letter case are part of a column's name, so a renamed header in a table counts as an
// absent column.
TEST(TableRowTest, ColumnNamesMatchExactly) {
    const auto json = Row(R"({"Inc Price": "3"})");
    const TableRow row(json, 0);
    EXPECT_EQ(row.Int("Inc Price"), 3);
    EXPECT_FALSE(row.Has("IncPrice"));
    EXPECT_FALSE(row.Has("inc price"));
}

// Commas before the decimal point are dropped, so "1,000.5" reads as 1000.5, but one after the
// point rejects. The words "inf" and "nan" reject, as does "1e400", which is too large for a
// double.
TEST(TableRowTest, DecimalConversions) {
    struct Case {
        const char* text;
        std::optional<double> expected;
    };
    const Case cases[] = {
        {"2.5", 2.5},    {"-0.25", -0.25}, {"+3", 3.0},     {"1,000.5", 1000.5}, {"1e3", 1000.0},
        {"2.5E-1", 0.25}, {" 7 ", 7.0},     {".5", 0.5},     {"5.", 5.0},         {"", {}},
        {"abc", {}},     {"1.2.3", {}},    {"1e", {}},      {"inf", {}},         {"nan", {}},
        {"1.5,0", {}},   {"1e400", {}},    {"-", {}},
    };
    for (const auto& c : cases) {
        const auto json = nlohmann::json{{"D", c.text}};
        const TableRow row(json, 0);
        if (c.expected) {
            EXPECT_DOUBLE_EQ(row.Double("D"), *c.expected) << c.text;
            EXPECT_FLOAT_EQ(row.Decimal("D", 9.0f), static_cast<float>(*c.expected)) << c.text;
        } else {
            EXPECT_THROW(row.Double("D"), TableError) << c.text;
            EXPECT_THROW(row.Decimal("D", 9.0f), TableError) << c.text;
        }
    }
}

// The largest float is about 3.4e38, so 1e39 fits a double but not a float. Decimal throws here
// instead of returning infinity.
TEST(TableRowTest, DecimalOutsideFloatRangeRejects) {
    const auto json = Row(R"({"D": "1e39"})");
    const TableRow row(json, 0);
    EXPECT_THROW(row.Decimal("D"), TableError);
    EXPECT_DOUBLE_EQ(row.Double("D"), 1e39);
}

// Letter case does not matter, but "yes", "1" and empty text throw instead of reading as true or
// false. Column b is read with a default of true and still gives false, because a present value
// wins.
TEST(TableRowTest, FlagConversions) {
    const auto json = Row(R"({"a": "true", "b": "FALSE", "c": "True", "d": "yes", "e": "", "f": "1"})");
    const TableRow row(json, 0);
    EXPECT_TRUE(row.Flag("a"));
    EXPECT_FALSE(row.Flag("b", true));
    EXPECT_TRUE(row.Flag("c"));
    EXPECT_THROW(row.Flag("d"), TableError);
    EXPECT_THROW(row.Flag("e"), TableError);
    EXPECT_THROW(row.Flag("f"), TableError);
}

// Empty text is a present value, so Q throws even with a default of 0; the default 7 is used only
// for the column that is not there.
TEST(TableRowTest, AmountReadsBigNumberTextAndRejectsEmpty) {
    const auto json = Row(R"({"P": "1500", "Q": "", "R": "12zz9?"})");
    const TableRow row(json, 0);
    EXPECT_EQ(row.Amount("P").ToString(), BigNumber(1500).ToString());
    EXPECT_THROW(row.Amount("Q"), TableError);
    EXPECT_THROW(row.Amount("Q", BigNumber(0)), TableError);
    EXPECT_THROW(row.Amount("R"), TableError);
    EXPECT_EQ(row.Amount("Absent", BigNumber(7)).ToString(), BigNumber(7).ToString());
    EXPECT_THROW(row.Amount("Absent"), TableError);
}

// The same comma means different things by getter: "12,5M" as an amount equals "12.5M", while
// "1,5" as a decimal loses its comma and becomes 15. A column moved from one getter to the other
// can change value without an error.
TEST(TableRowTest, CommaIsADecimalPointInAmountsButAGroupSeparatorInDecimals) {
    const auto json = Row(R"({"A": "12.5M", "B": "12,5M", "D": "1,5"})");
    const TableRow row(json, 0);
    EXPECT_EQ(row.Amount("A"), BigNumber(12.5, 2));
    EXPECT_EQ(row.Amount("B"), BigNumber(12.5, 2));
    EXPECT_FLOAT_EQ(row.Decimal("D"), 15.0f);
}

// An empty text stays empty and does not become the default. OptionalText therefore separates a
// present empty column from an absent one, which gives nullopt.
TEST(TableRowTest, TextKeepsPresentEmptyText) {
    const auto json = Row(R"({"T": "", "U": "hello"})");
    const TableRow row(json, 0);
    EXPECT_EQ(row.Text("T", "default"), "");
    EXPECT_EQ(row.OptionalText("T"), std::optional<std::string>(""));
    EXPECT_EQ(row.Text("U"), "hello");
}

// Bare JSON numbers and booleans go through the same conversions as quoted ones. A nested object
// has no such text, so reading it throws.
TEST(TableRowTest, UnquotedNumbersReadAsTheirText) {
    const auto json = Row(R"({"N": 12, "D": 2.5, "F": true, "X": {"a": 1}})");
    const TableRow row(json, 0);
    EXPECT_EQ(row.Int("N"), 12);
    EXPECT_FLOAT_EQ(row.Decimal("D"), 2.5f);
    EXPECT_TRUE(row.Flag("F"));
    EXPECT_THROW(row.Text("X"), TableError);
}

// Table names are not always the enum's names: "HP" gives HP_PERCENT, while "HP_PERCENT" itself is
// unknown and gives NONE. Matching is case-sensitive, and an unknown or empty name gives NONE
// without throwing, so a misspelt stat does not reject its row.
TEST(TableRowTest, StatNamesAndAliases) {
    const auto json = Row(R"({"a": "SKILL", "b": "SKILL_DAMAGE", "c": "skill", "d": "HP_PERCENT", "e": "HP",
                             "f": "TRUE_CHANCE", "g": ""})");
    const TableRow row(json, 0);
    EXPECT_EQ(row.Stat("a"), StatType::SKILL_DAMAGE);
    EXPECT_EQ(row.Stat("b"), StatType::SKILL_DAMAGE);
    EXPECT_EQ(row.Stat("c"), StatType::NONE);
    EXPECT_EQ(row.Stat("d"), StatType::NONE);
    EXPECT_EQ(row.Stat("e"), StatType::HP_PERCENT);
    EXPECT_EQ(row.Stat("f"), StatType::TRUE_SHOT_CHANCE);
    EXPECT_EQ(row.Stat("g"), StatType::NONE);
}

// Of the five items "x" and "3.0" are not integers, so each is logged with the row's position 6
// and the other three stay in order.
TEST(TableRowTest, IdListSkipsAndLogsBadItems) {
    host::LogCapture log;
    const auto json = Row(R"({"W": "1, 2,x,3.0,4", "E": "", "One": "9"})");
    const TableRow row(json, 6);
    EXPECT_EQ(row.IdList("W"), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(log.Count("Errr 6 e "), 2u);
    EXPECT_TRUE(log.Contains("Errr 6 e ", host::LogLevel::Info));
    EXPECT_TRUE(log.Contains("\"x\""));

    log.Clear();
    // The required flag asks only that the column exists, so empty text does not throw here.
    EXPECT_TRUE(row.IdList("E", true).empty());
    EXPECT_EQ(log.Count("Errr 6 e "), 1u) << "an empty text is one bad item";
    EXPECT_EQ(row.IdList("One"), (std::vector<int>{9}));
}

// Entries are split at "|" and then into name and value at ":". Further parts are ignored, so
// "BOGUS:1:7:8" keeps only the value 1 under NONE. One bad entry throws away the whole list,
// including the valid CRIT:5 before it.
TEST(TableRowTest, StatListEntries) {
    const auto json = Row(R"({"R": "CRIT:5|ATK:10", "S": "BOGUS:1:7:8", "Bad": "CRIT:5|ATK", "Num": "CRIT:x",
                             "Empty": ""})");
    const TableRow row(json, 0);
    EXPECT_EQ(row.StatList("R"), (std::vector<StatConfig>{{StatType::CRIT, 5, 0}, {StatType::ATK_PERCENT, 10, 0}}));
    EXPECT_EQ(row.StatList("S"), (std::vector<StatConfig>{{StatType::NONE, 1, 0}}));
    EXPECT_THROW(row.StatList("Bad"), TableError);
    EXPECT_THROW(row.StatList("Num"), TableError);
    EXPECT_THROW(row.StatList("Empty"), TableError);

    // Unlike the defaults of Int and Text, this fallback also covers a present but empty column.
    const std::vector<StatConfig> fallback{{StatType::NONE, 0, 0}};
    EXPECT_EQ(row.StatList("Empty", fallback), fallback);
    EXPECT_EQ(row.StatList("Absent", fallback), fallback);
    EXPECT_THROW(row.StatList("Bad", fallback), TableError) << "an entry without ':' rejects in every table";
}

TEST(TableRowTest, ErrorMessageNamesColumnAndText) {
    const auto json = Row(R"({"Damage": "2.5"})");
    const TableRow row(json, 0);
    try {
        row.Int("Damage");
        // Reached only if Int returns, so a conversion that stops throwing cannot pass unnoticed.
        FAIL();
    } catch (const TableError& e) {
        EXPECT_NE(std::string(e.what()).find("Damage"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("2.5"), std::string::npos);
    }
}

// The constructor itself throws, so no getter has to deal with a row that is not an object.
TEST(TableRowTest, RowMustBeAnObject) {
    const auto json = Row(R"(["1"])");
    EXPECT_THROW(TableRow(json, 0), TableError);
}

} // namespace
