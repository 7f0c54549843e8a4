/*
 * Pins down the arithmetic, ordering, text output and parsing of BigNumber, an amount held as a
 * mantissa v and an exponent m that counts steps of 1000, so (5, 1) is 5000. Construction and
 * parsing keep the fields as given, while arithmetic and Normalize bring them into a standard
 * form, and many expectations rest on that difference. Most groups are tables of cases fed to one
 * parameterised test. Separate tests cover bit-exact sums, infinities, saturated exponents and
 * reading saved text back.
 */
#include "core/BigNumber.h"

#include <cmath>
#include <algorithm>
#include <climits>
#include <random>
#include <stdexcept>
#include <string>
#include <type_traits>

#include <gtest/gtest.h>

using namespace quintet;

namespace {

// Compares the two fields, not the amount: (1000, 0) and (1, 1) count as different here. The
// mantissa may differ by a few units in the last place, the exponent not at all, and m is printed
// when v fails because v means little without it.
void ExpectFields(const BigNumber& n, double v, int m) {
    EXPECT_DOUBLE_EQ(n.v, v) << "m = " << n.m;
    EXPECT_EQ(n.m, m);
}

static_assert(std::is_trivially_copyable_v<BigNumber>);

// A plain number lands in v with m at 0, so 5000 stays (5000, 0) and does not become (5, 1).
TEST(BigNumberTest, ConversionsKeepTheValueUnnormalised) {
    ExpectFields(BigNumber(5000), 5000, 0);
    ExpectFields(BigNumber(5000L), 5000, 0);
    ExpectFields(BigNumber(2.5f), 2.5, 0);
    BigNumber fromInt = 7;
    ExpectFields(fromInt, 7, 0);
    ExpectFields(BigNumber(), 0, 0);
}

struct ArithmeticCase {
    // Becomes the test's name suffix, so it must be unique within the table and made of letters
    // and digits.
    const char* name;
    // Holds the finished result: the operation runs while the parameter table is built, and the
    // test body only compares fields.
    BigNumber result;
    double v;
    int m;
};

class BigNumberArithmeticTest : public ::testing::TestWithParam<ArithmeticCase> {};

TEST_P(BigNumberArithmeticTest, GivesTheNormalisedResult) {
    ExpectFields(GetParam().result, GetParam().v, GetParam().m);
}

// Positive results end with a mantissa from 1 up to 1000 where the exponent allows: 5000 * 2 =
// 10000 becomes (10, 1), and (1, 2) - 1 = 999999 becomes (999.999, 1). A positive amount below 1
// stays at exponent 0, as 0.25 does. Negative results are written out instead, so (5, 1) - (6, 1)
// is (-1000, 0), not (-1, 1). Zero has exponent 0, and dividing by zero gives zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, BigNumberArithmeticTest,
    ::testing::Values(
        ArithmeticCase{"AddAcrossExponents", BigNumber(1, 1) + BigNumber(500), 1.5, 1},
        ArithmeticCase{"AddCarries", BigNumber(600) + BigNumber(600), 1.2, 1},
        ArithmeticCase{"SubtractGoesNegativeWithoutClamp", BigNumber(5, 1) - BigNumber(6, 1), -1000, 0},
        ArithmeticCase{"SubtractToZero", BigNumber(5, 1) - BigNumber(5, 1), 0, 0},
        ArithmeticCase{"SubtractBorrows", BigNumber(1, 2) - BigNumber(1), 999.999, 1},
        ArithmeticCase{"Multiply", BigNumber(20, 1) * BigNumber(50, 1), 1, 3},
        ArithmeticCase{"MultiplyUnnormalised", BigNumber(5000) * BigNumber(2), 10, 1},
        ArithmeticCase{"Divide", BigNumber(3, 2) / BigNumber(1.5, 1), 2, 1},
        ArithmeticCase{"DivideToFraction", BigNumber(1) / BigNumber(4), 0.25, 0},
        ArithmeticCase{"DivideByZeroIsZero", BigNumber(7, 2) / BigNumber(0), 0, 0},
        ArithmeticCase{"ZeroByZeroIsZero", BigNumber(0) / BigNumber(0), 0, 0},
        // The divisor vanishes in alignment but is not zero: still the true quotient.
        ArithmeticCase{"DivideByVanishingDivisor", BigNumber(1, 200) / BigNumber(2), 500, 199},
        ArithmeticCase{"SmallOperandUnderflows", BigNumber(1, 200) + BigNumber(1), 1, 200},
        ArithmeticCase{"Power", BigNumber(2, 1).pow(3), 8, 3},
        ArithmeticCase{"PowerZero", BigNumber(123, 4).pow(0), 1, 0},
        ArithmeticCase{"ZeroToAPower", BigNumber(0).pow(5), 0, 0},
        ArithmeticCase{"PowerOneNormalises", BigNumber(5000).pow(1), 5, 1},
        ArithmeticCase{"PowerCarries", BigNumber(5000).pow(2), 25, 2},
        ArithmeticCase{"NormalizeFraction", BigNumber(0.5, 2).Normalize(), 500, 1},
        ArithmeticCase{"NormalizeNegative", BigNumber(-1, 1).Normalize(), -1000, 0},
        ArithmeticCase{"NormalizeZero", BigNumber(0, 5).Normalize(), 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Dividing by 1000 several times rounds at each step and can differ in the last bit from one
// division by a power of 1000, so the sum is compared with plain EXPECT_EQ. For a gap of 1,
// 123.456 shrinks to 0.123456 and the sum is (1.123456, 2).
TEST(BigNumberTest, AlignmentDividesOncePerStep) {
    for (int gap : {1, 2, 3, 5}) {
        double shrunk = 123.456;
        for (int i = 0; i < gap; ++i) shrunk /= 1000.0;
        const BigNumber sum = BigNumber(1, gap + 1) + BigNumber(123.456, 1);
        EXPECT_EQ(sum.v, 1.0 + shrunk) << "gap " << gap;  // bit for bit, not a power of 1000
        EXPECT_EQ(sum.m, gap + 1);
        // Ordering must align in the same way: the shrunk mantissa equals the aligned operand
        // exactly, so it is not less.
        EXPECT_EQ(BigNumber(shrunk, gap + 1) < BigNumber(123.456, 1), false) << "gap " << gap;
    }
}

// Sums of normalised amounts up to four steps apart, nearly all of them on the quick
// path, against the definition: the lower mantissa divided once per step, then the
// carry of the sum.
TEST(BigNumberTest, SumsMatchDivisionOncePerStepBitForBit) {
    // The fixed seed makes the engine give the same sequence on each run, so a failing pair can be
    // met again.
    std::mt19937_64 rng(99);
    std::uniform_real_distribution<double> unit(0.0, 3.0);
    for (int i = 0; i < 200000; ++i) {
        // Ten to a power between 0 and 3 spreads the mantissas evenly over the magnitudes from 1
        // to 1000; the cap keeps them below 1000, as normalised amounts are.
        const double a = std::min(std::pow(10.0, unit(rng)), 999.999), b = std::min(std::pow(10.0, unit(rng)), 999.999);
        const int gap = i % 5;
        double shrunk = b;
        for (int k = 0; k < gap; ++k) shrunk /= 1000.0;
        double v = a + shrunk;
        int m = 7;
        // One carry is enough, since two mantissas below 1000 add up to less than 2000: 999.999 +
        // 999.999 becomes 1.999998 one step higher.
        if (v >= 1000.0) {
            v /= 1000.0;
            ++m;
        }
        // Odd and even rounds swap the operands. As the gap repeats every five rounds, an odd
        // number, each gap is met in both orders.
        const BigNumber sum = (i & 1) ? BigNumber(a, 7) + BigNumber(b, 7 - gap) : BigNumber(b, 7 - gap) + BigNumber(a, 7);
        ASSERT_EQ(sum.v, v) << a << " + " << b << " at a gap of " << gap;
        ASSERT_EQ(sum.m, m);
    }
}

// Adding has to align 500 to 0.5 at exponent 1, and that must happen on copies, leaving both
// operands with the fields they began with.
TEST(BigNumberTest, OperandsAreNotChanged) {
    const BigNumber a(1, 1);
    const BigNumber b(500);
    (void)a.add(b);
    (void)a.divide(b);
    ExpectFields(a, 1, 1);
    ExpectFields(b, 500, 0);
}

TEST(BigNumberTest, NegativePowerIsADomainError) {
    // The inner catch checks the message and then rethrows; without the rethrow EXPECT_THROW would
    // see no exception and fail.
    EXPECT_THROW(
        {
            try {
                (void)BigNumber(2).pow(-1);
            } catch (const std::domain_error& e) {
                EXPECT_STREQ(e.what(), "Negative exponent");
                throw;
            }
        },
        std::domain_error);
}

// Infinity divided by 1000 is still infinity, so a loop that runs until the mantissa drops below
// 1000 would never end on its own. Returning at all is part of what is tested here. Infinity minus
// infinity gives NaN, and both kinds print as 0.
TEST(BigNumberTest, NonFiniteAmountsEndEveryLoopAndPrintZero) {
    const double inf = std::numeric_limits<double>::infinity();
    const BigNumber huge(inf, 3);
    EXPECT_TRUE(std::isinf(huge.Normalize().v));
    EXPECT_TRUE(std::isinf((huge + BigNumber(1)).v));
    EXPECT_TRUE(std::isinf(BigNumber(-inf, 2).Normalize().v));
    EXPECT_TRUE(std::isnan((BigNumber(inf) - BigNumber(inf)).v));
    EXPECT_TRUE(std::isinf(BigNumber(inf).pow(1000).v));
    EXPECT_EQ(huge.ToString(), "0");
    EXPECT_EQ(huge.ToString3(), "0");
    EXPECT_EQ(BigNumber(std::nan("")).ToString(), "0");
}

// Adding or multiplying exponents can pass the int range, where signed overflow is undefined. For
// pow(4), four times 2^30 is 2^32, which would be 0 if cut to 32 bits, so the expected exponent is
// INT_MAX.
TEST(BigNumberTest, HugeExponentsSaturateInsteadOfWrapping) {
    const BigNumber big(5, INT_MAX - 1);
    EXPECT_EQ((big * big).m, INT_MAX);
    EXPECT_EQ(BigNumber(2, 1 << 30).pow(4).m, INT_MAX);
    EXPECT_EQ(big.ToInt(), INT_MAX);
    // Sums at the top exponent: without a carry as any other, a carry saturates.
    const BigNumber top(600, INT_MAX);
    // The mantissas add to 900, below 1000, so no carry is needed and the sum is exact even at the
    // highest exponent.
    EXPECT_EQ(top + BigNumber(300, INT_MAX), BigNumber(900, INT_MAX));
    // 600 + 600 = 1200 carries to 1.2, but the exponent has no higher step and stays at INT_MAX.
    EXPECT_EQ(top + top, BigNumber(1.2, INT_MAX));
    EXPECT_EQ(top + BigNumber(500, INT_MAX - 1), BigNumber(600.5, INT_MAX));
}

// Equality looks at fields while the ordering below looks at aligned values, so 1000 and (1, 1)
// are unequal although neither is less than the other. Code that needs equal amounts has to
// normalise first. A difference of zero compares equal to BigNumber(0) because its exponent is
// reset to 0.
TEST(BigNumberTest, EqualityComparesTheFieldsExactly) {
    EXPECT_FALSE(BigNumber(1000) == BigNumber(1, 1));
    EXPECT_TRUE(BigNumber(1000) != BigNumber(1, 1));
    EXPECT_TRUE(BigNumber(5, 1) - BigNumber(5, 1) == BigNumber(0));
    EXPECT_TRUE(BigNumber(3, 2).Equals(BigNumber(3, 2)));
}

struct OrderCase {
    BigNumber a;
    BigNumber b;
    bool less;
    bool greater;
};

class BigNumberOrderTest : public ::testing::TestWithParam<OrderCase> {};

// The two inclusive operators are expected to be the negation of the opposite strict one, so a
// case with both flags false stands for equal amounts. That relation would not hold for NaN, which
// the table leaves out.
TEST_P(BigNumberOrderTest, OrdersTheAlignedValues) {
    const auto& [a, b, less, greater] = GetParam();
    EXPECT_EQ(a < b, less);
    EXPECT_EQ(a > b, greater);
    EXPECT_EQ(a <= b, !greater);
    EXPECT_EQ(a >= b, !less);
}

// Operands are brought to one exponent before they are compared: 4999 becomes 4.999 against 5 and
// is less, while 5000 becomes exactly 5 and is neither less nor greater.
INSTANTIATE_TEST_SUITE_P(
    Cases, BigNumberOrderTest,
    ::testing::Values(
        // 5000 held unnormalised can pay a price of 5K.
        OrderCase{BigNumber(5000), BigNumber(5, 1), false, false},
        OrderCase{BigNumber(1000), BigNumber(1, 1), false, false},
        OrderCase{BigNumber(1000), BigNumber(1000), false, false},
        OrderCase{BigNumber(4999), BigNumber(5, 1), true, false},
        OrderCase{BigNumber(2, 3), BigNumber(999, 2), false, true},
        OrderCase{BigNumber(-1000), BigNumber(0), true, false},
        OrderCase{BigNumber(1), BigNumber(1, 200), true, false}));

// ToInt cuts toward zero and clamps to the int range: -2.7 gives -2, and (5, 4), which is 5e12,
// gives INT_MAX. NaN gives 0. A negative exponent is not applied, so (7, -3) is 7. ToFloat does
// not clamp, and (1, 20), or 1e60, becomes infinity.
TEST(BigNumberTest, ToIntAndToFloatGiveTheFullValue) {
    EXPECT_EQ(BigNumber(2.5, 1).ToInt(), 2500);
    EXPECT_EQ(BigNumber(-2.7).ToInt(), -2);
    EXPECT_EQ(BigNumber(5, 4).ToInt(), INT_MAX);
    EXPECT_EQ(BigNumber(-1e300).ToInt(), INT_MIN);
    EXPECT_EQ(BigNumber(std::numeric_limits<double>::infinity()).ToInt(), INT_MAX);
    EXPECT_EQ(BigNumber(-std::numeric_limits<double>::infinity()).ToInt(), INT_MIN);
    EXPECT_EQ(BigNumber(std::nan("")).ToInt(), 0);
    EXPECT_EQ(BigNumber(7, -3).ToInt(), 7);
    EXPECT_FLOAT_EQ(BigNumber(1.5, 2).ToFloat(), 1.5e6f);
    EXPECT_TRUE(std::isinf(BigNumber(1, 20).ToFloat()));
}

struct TextCase {
    BigNumber amount;
    const char* save;
    const char* display;
};

class BigNumberTextTest : public ::testing::TestWithParam<TextCase> {};

// The save text keeps the digits needed to read the amount back, while the display text is
// shortened. A length of 1000 must cut no more than ToString3 does.
TEST_P(BigNumberTextTest, WritesSaveAndDisplayTexts) {
    EXPECT_EQ(GetParam().amount.ToString(), GetParam().save);
    EXPECT_EQ(GetParam().amount.ToString3(), GetParam().display);
    EXPECT_EQ(GetParam().amount.ToString(1000), GetParam().display);
}

// Suffixes run from K at exponent 1 and M at 2, with aa at 5, up to zz at 30. Beyond that the
// power of ten is written, so (1.5, 31) shows 1.5e93, as 3 * 31 = 93. The save form also moves the
// point: (123.456, 40) is 1.23456E+122, from 120 + 2. Negative amounts carry no suffix here.
INSTANTIATE_TEST_SUITE_P(
    Cases, BigNumberTextTest,
    ::testing::Values(TextCase{BigNumber(0), "0", "0"},
                      TextCase{BigNumber(-0.0), "0", "0"},
                      TextCase{BigNumber(999), "999", "999"},
                      TextCase{BigNumber(999.9), "999.9", "999"},
                      TextCase{BigNumber(0.5), "0.5", "0"},
                      TextCase{BigNumber(-1000), "-1000", "-1000"},
                      TextCase{BigNumber(1000), "1K", "1K"},
                      TextCase{BigNumber(1234), "1.234K", "1.23K"},
                      TextCase{BigNumber(1500), "1.5K", "1.5K"},
                      TextCase{BigNumber(1005), "1.005K", "1K"},
                      TextCase{BigNumber(12345), "12.345K", "12.34K"},
                      TextCase{BigNumber(123456), "123.456K", "123K"},
                      TextCase{BigNumber(2675000), "2.675M", "2.68M"},
                      TextCase{BigNumber(5000), "5K", "5K"},
                      TextCase{BigNumber(12.5, 2), "12.5M", "12.5M"},
                      TextCase{BigNumber(1500, 1), "1.5M", "1.5M"},
                      TextCase{BigNumber(1.5, 5), "1.5aa", "1.5aa"},
                      TextCase{BigNumber(7, 30), "7zz", "7zz"},
                      // The rounding band carries into the next suffix.
                      TextCase{BigNumber(999999999), "999.999999M", "1B"},
                      TextCase{BigNumber(999.996, 1), "999.996K", "1M"},
                      TextCase{BigNumber(999.994, 1), "999.994K", "999K"},
                      TextCase{BigNumber(999.996, 30), "999.996zz", "1e93"},
                      TextCase{BigNumber(0.00005), "5E-05", "0"},
                      TextCase{BigNumber(0.0001), "0.0001", "0"},
                      // Past the suffix table: exponent form.
                      TextCase{BigNumber(1.5, 31), "1.5E+93", "1.5e93"},
                      TextCase{BigNumber(123.456, 40), "1.23456E+122", "123e120"},
                      TextCase{BigNumber(2, 200), "2E+600", "2e600"}));

// The length limits the characters of the number, not the suffix: 12.34 has five and is cut to
// 12.3, while 1.23 has four and stays whole.
TEST(BigNumberTest, DisplayCutFollowsTheLength) {
    EXPECT_EQ(BigNumber(12345).ToString(4), "12.3K");
    EXPECT_EQ(BigNumber(1234).ToString(4), "1.23K");
    EXPECT_EQ(BigNumber(123456).ToString(4), "123K");
}

struct ParseCase {
    const char* text;
    double v;
    int m;
};

class BigNumberParseTest : public ::testing::TestWithParam<ParseCase> {};

// The parser keeps the mantissa as written and turns the suffix into the exponent, so 1500K is
// (1500, 1). A comma works as a decimal point. Power notation goes into the mantissa while a
// double can hold it: 1E+93 stays at exponent 0, but 2E+600 becomes (2, 200).
TEST_P(BigNumberParseTest, ReadsTheTextUnnormalised) {
    ExpectFields(BigNumber(std::string_view(GetParam().text)), GetParam().v, GetParam().m);
}

INSTANTIATE_TEST_SUITE_P(Cases, BigNumberParseTest,
                         ::testing::Values(ParseCase{"12.5M", 12.5, 2}, ParseCase{"12,5M", 12.5, 2},
                                           ParseCase{"1.5aa", 1.5, 5}, ParseCase{"750", 750, 0},
                                           ParseCase{"1500K", 1500, 1}, ParseCase{"7zz", 7, 30},
                                           ParseCase{" -3.25 ", -3.25, 0}, ParseCase{"+4", 4, 0},
                                           ParseCase{"1.5E-05", 1.5e-5, 0}, ParseCase{"2e3", 2000, 0},
                                           ParseCase{".5", 0.5, 0}, ParseCase{"5.", 5, 0},
                                           ParseCase{"1E+93", 1e93, 0},
                                           // Past the double range: read normalised, not infinite.
                                           ParseCase{"2E+600", 2, 200}, ParseCase{"1e-400", 0, 0}));

// A text must be used up completely: a second separator, a digit after the suffix, a hex prefix or
// an exponent without digits throws. Spaces around a plain number are accepted above, yet one
// after a suffix is not.
TEST(BigNumberTest, RejectsTextsThatAreNotNumbers) {
    for (const char* text : {"", " ", "abc", "1.2.3", "1,2,3", "1 000", "12M5", "--1", "1e", "0x10", "inf", "nan",
                             "K", "1.5M ", "1e+"}) {
        EXPECT_THROW(BigNumber{std::string_view(text)}, std::invalid_argument) << '"' << text << '"';
    }
}

TEST(BigNumberTest, SaveTextReadsBackToTheSameAmount) {
    for (const BigNumber amount : {BigNumber(1234), BigNumber(12.5, 2), BigNumber(-1000), BigNumber(0.00005),
                                   BigNumber(1.23456789012345, 7), BigNumber(999.999, 30), BigNumber(1.5, 31),
                                   BigNumber(4.2, 60), BigNumber(3.3, 500)}) {
        const std::string text = amount.ToString();
        // Normalised because parsing alone leaves 1.5E+93 as a mantissa of 1.5e93 at exponent 0.
        // Bringing it back to (1.5, 31) takes rounded steps, hence the relative tolerance on v
        // below, while text and exponent must match exactly.
        const BigNumber back = BigNumber(text).Normalize();
        EXPECT_EQ(back.ToString(), text);
        EXPECT_EQ(back.m, amount.Normalize().m) << text;
        EXPECT_NEAR(back.v, amount.Normalize().v, 1e-12 * std::fabs(amount.Normalize().v)) << text;
    }
}

}  // namespace

namespace {

// One amount with its expected text for each length passed to ToString: 5, 4, 1000 and 0.
// ToString3 must agree with the text for length 5.
struct DisplayCase {
    BigNumber amount;
    const char* five;
    const char* four;
    const char* thousand;
    const char* zero;
};

class BigNumberDisplayTest : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(BigNumberDisplayTest, WritesTheHardCasesAsBefore) {
    const auto& c = GetParam();
    EXPECT_EQ(c.amount.ToString3(), c.five);
    EXPECT_EQ(c.amount.ToString(5), c.five);
    EXPECT_EQ(c.amount.ToString(4), c.four);
    EXPECT_EQ(c.amount.ToString(1000), c.thousand);
    EXPECT_EQ(c.amount.ToString(0), c.zero);
}

// A length of 0 leaves only the suffix where the text has a fraction, so 12.34K becomes K, but
// whole numbers such as 999M keep their digits at each length. At the top exponent the printed
// power is 3 * INT_MAX = 6442450941. Negative amounts are written out in full, so (-1, 5) prints
// as minus one with fifteen zeros.
INSTANTIATE_TEST_SUITE_P(
    Cases, BigNumberDisplayTest,
    ::testing::Values(
        // The rounding band at and around 999.995 and the other halves.
        DisplayCase{BigNumber(999.995, 1), "1M", "1M", "1M", "1M"},
        DisplayCase{BigNumber(999.995, 0), "999", "999", "999", "999"},
        DisplayCase{BigNumber(999.985, 2), "999M", "999M", "999M", "999M"},
        DisplayCase{BigNumber(12.345, 1), "12.34K", "12.3K", "12.34K", "K"},
        DisplayCase{BigNumber(1.005, 3), "1B", "1B", "1B", "1B"},
        DisplayCase{BigNumber(99.995, 1), "100K", "100K", "100K", "100K"},
        DisplayCase{BigNumber(9.995, 1), "9.99K", "9.99K", "9.99K", "K"},
        DisplayCase{BigNumber(0.0125, 2), "12.5K", "12.5K", "12.5K", "K"},
        DisplayCase{BigNumber(1500), "1.5K", "1.5K", "1.5K", "K"},
        // Past the suffix table, up to the saturated exponent.
        DisplayCase{BigNumber(999.999999, 30), "1e93", "1e93", "1e93", "1e93"},
        DisplayCase{BigNumber(999.99, 31), "999e93", "999e93", "999e93", "999e93"},
        DisplayCase{BigNumber(5, INT_MAX), "5e6442450941", "5e6442450941", "5e6442450941", "5e6442450941"},
        DisplayCase{BigNumber(999.999, INT_MAX), "100e6442450941", "100e6442450941", "100e6442450941",
                    "100e6442450941"},
        DisplayCase{BigNumber(1e300), "1e300", "1e300", "1e300", "1e300"},
        // Negative values and exponents below zero print their whole value.
        DisplayCase{BigNumber(-1, 5), "-1000000000000000", "-1000000000000000", "-1000000000000000",
                    "-1000000000000000"},
        DisplayCase{BigNumber(-999.9), "-999", "-999", "-999", "-999"},
        DisplayCase{BigNumber(-1e20), "-100000000000000000000", "-100000000000000000000", "-100000000000000000000",
                    "-100000000000000000000"},
        DisplayCase{BigNumber(5000, -1), "5", "5", "5", "5"},
        DisplayCase{BigNumber(2.5, -3), "2", "2", "2", "2"},
        DisplayCase{BigNumber(0.5, 1), "500", "500", "500", "500"}));

struct RoundTripCase {
    std::string text;
    double v;
    int m;
    std::string save;
};

class BigNumberRoundTripTest : public ::testing::TestWithParam<RoundTripCase> {};

// Goes round twice: the text is read and normalised, written as save text, and that is read again.
// Both readings must give the same fields, even where the first one saturated.
TEST_P(BigNumberRoundTripTest, ReadsTheAmountItWrites) {
    const auto& c = GetParam();
    const BigNumber amount = BigNumber(std::string_view(c.text)).Normalize();
    ExpectFields(amount, c.v, c.m);
    EXPECT_EQ(amount.ToString(), c.save);
    ExpectFields(BigNumber(std::string_view(c.save)).Normalize(), c.v, c.m);
}

// The power of ten splits into steps of three plus a rest that goes to the mantissa: 1000000000 =
// 3 * 333333333 + 1 gives (10, 333333333). The rest survives saturation, so 1e7000000000 is (10,
// INT_MAX) and saves as 6442450941 + 1. For the 400 zeros with K, 400 + 3 = 403 = 3 * 134 + 1
// gives (10, 134). The negative case keeps a mantissa of -1e306 and puts only the excess step into
// the exponent.
INSTANTIATE_TEST_SUITE_P(
    Cases, BigNumberRoundTripTest,
    ::testing::Values(
        // Exponents of ten digits and more.
        RoundTripCase{"1e1000000000", 10, 333333333, "1E+1000000000"},
        RoundTripCase{"2.5E+3000000001", 25, 1000000000, "2.5E+3000000001"},
        RoundTripCase{"5E+6442450941", 5, INT_MAX, "5E+6442450941"},
        // Past the int range the exponent saturates, and the saturated amount reads back.
        RoundTripCase{"1e7000000000", 10, INT_MAX, "1E+6442450942"},
        RoundTripCase{"1e99999999999999999999999", 1, INT_MAX, "1E+6442450941"},
        // Mantissas with more digits than a double holds.
        RoundTripCase{"1" + std::string(309, '0'), 1, 103, "1E+309"},
        RoundTripCase{"1" + std::string(400, '0') + "K", 10, 134, "1E+403"},
        RoundTripCase{"12" + std::string(320, '0') + ".75", 1.2, 107, "1.2E+321"},
        RoundTripCase{"-1" + std::string(309, '0'), -1e306, 1, "-1E+306K"}));

}  // namespace
