/*
 * Checks that text conversion does not depend on the machine's language settings. Upper-casing
 * runs on UTF-8 samples from many languages, and number formatting runs under a locale that writes
 * a decimal comma.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "host/text/FloatText.h"
#include "host/text/UpperCase.h"

namespace host {
namespace {

TEST(UpperCaseTest, EveryCasedLanguageUpperCasesAndTheOthersStay) {
    // The last row puts U+07FF, the last two-byte character, beside U+0800, the first of three
    // bytes, to catch a wrong length at that border.
    const struct {
        const char* language;
        const char* text;
        const char* upper;
    } cases[] = {
        {"English", "claim reward", "CLAIM REWARD"},
        {"French", "récompense à côté, œuvre", "RÉCOMPENSE À CÔTÉ, ŒUVRE"},
        {"German", "größe über straße", "GRÖßE ÜBER STRAßE"},  // simple mapping: ß keeps one letter
        {"Italian", "più città", "PIÙ CITTÀ"},
        {"Spanish", "añadir canción", "AÑADIR CANCIÓN"},
        {"Portuguese", "ação não", "AÇÃO NÃO"},
        {"Indonesian", "hadiah harian", "HADIAH HARIAN"},
        {"Turkish", "istanbul ığdır şeker", "ISTANBUL IĞDIR ŞEKER"},  // invariant: i to I
        {"Vietnamese", "phần thưởng hằng ngày ữ ậ", "PHẦN THƯỞNG HẰNG NGÀY Ữ Ậ"},
        {"Russian", "награда ёжик", "НАГРАДА ЁЖИК"},
        {"Chinese", "领取奖励", "领取奖励"},
        {"Japanese", "報酬を受け取る", "報酬を受け取る"},
        {"Korean", "보상 받기", "보상 받기"},
        {"Thai", "รับรางวัล", "รับรางวัล"},
        {"Samaritan (U+0800, the first three-byte letter)", "\u0800a\u07ff", "\u0800A\u07ff"},
    };
    for (const auto& c : cases) EXPECT_EQ(ToUpperInvariant(c.text), c.upper) << c.language;
    // Markup gets no special treatment: the tag letters change as well.
    EXPECT_EQ(ToUpperInvariant("lv. 5 <b>x</b>"), "LV. 5 <B>X</B>");
    // 0xFF never occurs in UTF-8 and the final 0xC3 lacks its second byte. Both are copied while
    // the letters around them still change. The literal is split because "b" would otherwise be
    // read as another hex digit.
    EXPECT_EQ(ToUpperInvariant(std::string("a\xff" "b\xc3")), std::string("A\xff" "B\xc3"));  // broken bytes kept
}

TEST(FloatTextTest, ShortestAndFixedTextsIgnoreTheLocale) {
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // Copied because a later setlocale call may overwrite the text the pointer refers to.
    const std::string saved = previous != nullptr ? previous : "C";
    std::setlocale(LC_ALL, "de_DE.UTF-8");  // a comma locale when installed
    EXPECT_EQ(ShortestFloatText(15.0f), "15");
    EXPECT_EQ(ShortestFloatText(6.5f), "6.5");
    EXPECT_EQ(ShortestFloatText(0.1f), "0.1");
    EXPECT_EQ(FixedTwoDecimals(6.5), "6.50");
    // Rounds away from zero, not to "-0.00".
    EXPECT_EQ(FixedTwoDecimals(-0.005), "-0.01");
    // The locale belongs to the whole process, so later tests would inherit it.
    std::setlocale(LC_ALL, saved.c_str());
}

}  // namespace
}  // namespace host
