/*
 * Pins down how a configuration value, which is stored as text, reads as a number, a flag, a
 * string or a 64-bit integer, including text that fits none of them.
 */
#include "platform/ConfigValue.h"

#include <gtest/gtest.h>

namespace quintet::platform {
namespace {

TEST(ConfigValueTest, ReadsTextAsNumberAndFlag) {
    struct Case {
        const char* text;
        double number;
        bool flag;
    };
    const Case cases[] = {
        {"", 0.0, false},      {"30", 30.0, false},     {"2.5", 2.5, false},  {"true", 0.0, true},
        {"TRUE", 0.0, true},   {"1", 1.0, true},        {"false", 0.0, false}, {"abc", 0.0, false},
        {" 7", 7.0, false},    {"-3.75", -3.75, false}, {"yes", 0.0, true},
    };
    // The flag does not follow the number: "30" is false and "yes" is true with number 0. Text
    // that is no number reads as 0 instead of failing.
    for (const Case& c : cases) {
        const ConfigValue value{c.text, ValueSource::RemoteValue};
        EXPECT_DOUBLE_EQ(value.DoubleValue(), c.number) << c.text;
        EXPECT_EQ(value.BooleanValue(), c.flag) << c.text;
        EXPECT_EQ(value.StringValue(), c.text);
    }
}

TEST(ConfigValueTest, LongValueTruncatesAndSaturates) {
    EXPECT_EQ((ConfigValue{"3.9"}).LongValue(), 3);
    EXPECT_EQ((ConfigValue{"-3.9"}).LongValue(), -3);
    EXPECT_EQ((ConfigValue{"1e300"}).LongValue(), INT64_MAX);
    EXPECT_EQ((ConfigValue{"nan"}).LongValue(), 0);
}

}  // namespace
}  // namespace quintet::platform
