/*
 * Checks how FormatText fills numbered placeholders and how GeneralNumber writes floats as short
 * text.
 */
#include "data/TextFormat.h"

#include <gtest/gtest.h>

using namespace quintet;

namespace {

TEST(TextFormatTest, FillsPlaceholders) {
    EXPECT_EQ(FormatText("{0} and {1}", {"a", "b"}), "a and b");
    EXPECT_EQ(FormatText("{1}{0}{1}", {"a", "b"}), "bab");
    EXPECT_EQ(FormatText("only {0}", {"a", "b"}), "only a") << "extra values are ignored";
    EXPECT_EQ(FormatText("{0} {2}", {"a"}), "a {2}") << "a missing value leaves the placeholder";
    // Doubled braces come out as single literal ones, the format after the colon is dropped, and a
    // name or a lone brace passes through unchanged.
    EXPECT_EQ(FormatText("{{0}} {0:F1} {x} {", {"a"}), "{0} a {x} {");
    EXPECT_EQ(FormatText("", {"a"}), "");
}

TEST(TextFormatTest, GeneralNumbers) {
    // Seven digits stay plain, but 1e7 switches to an exponent of at least two digits.
    const std::pair<float, const char*> cases[] = {
        {8.0f, "8"}, {12.5f, "12.5"}, {0.1f, "0.1"}, {17.5f, "17.5"}, {0.0f, "0"},
        {-3.25f, "-3.25"}, {1234567.0f, "1234567"}, {1e7f, "1E+07"}, {14.8f, "14.8"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(GeneralNumber(value), text) << value;
    }
}

} // namespace
