#pragma once

#include <array>
#include <bit>
#include <climits>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace quintet {

// The amount type of the game: v × 1000^m. Gold, hit points, damage and prices
// outgrow any integer, so the exponent counts in steps of a thousand.
//
// Normalised form: m ≥ 0; 1 ≤ v < 1000 when m > 0; v < 1000 when m = 0 (zero,
// fractions and every negative value). Arithmetic results are normalised; the
// constructors and conversions are not (5000 is (5000, 0), "1500K" is (1500, 1)).
//
// Division by a zero amount yields zero (0, 0) rather than an infinity. A
// mantissa that is not finite anyway (say a double overflow) is left alone by
// every loop and prints as "0".
struct BigNumber {
    double v = 0.0;
    int m = 0;

    constexpr BigNumber() = default;
    constexpr BigNumber(double mantissa, int exponent) : v(mantissa), m(exponent) {}

    // Whole numbers and floats enter an amount as (value, 0).
    template <class I>
        requires std::integral<I> && (!std::same_as<I, bool>)
    constexpr BigNumber(I value) : v(static_cast<double>(value)) {}
    template <std::floating_point F>
    constexpr BigNumber(F value) : v(static_cast<double>(value)) {}

    // The save text and the table columns ("12.5M", "750", "1,5aa").
    // Throws std::invalid_argument when the text is not a number.
    explicit BigNumber(std::string_view text) : BigNumber(ParseFromCharacterFormat(text)) {}

    static BigNumber ParseFromCharacterFormat(std::string_view text);

    BigNumber add(BigNumber other) const;
    BigNumber subtract(BigNumber other) const;
    BigNumber multiply(BigNumber other) const;
    BigNumber divide(BigNumber other) const;
    BigNumber Normalize() const;
    // Throws std::domain_error("Negative exponent") for exp < 0.
    BigNumber pow(int exp) const;

    // The full value; ToInt truncates toward zero and saturates at the int
    // bounds (NaN gives 0).
    int ToInt() const;
    float ToFloat() const;

    // The save text: "1.234K", "12.5M", "-1000". Past the last suffix the text
    // is a plain number in exponent form ("1.5E+93"), which the reader accepts.
    std::string ToString() const;
    // The display text cut to `length` characters where the point allows
    // ("12.34K" with 5, "12.3K" with 4). Past the last suffix: "1.5e93".
    std::string ToString(int length) const;
    // The display text of the screens: ToString(5).
    std::string ToString3() const;

    bool Equals(const BigNumber& other) const { return v == other.v && m == other.m; }

    // Exact field comparison: (1000, 0) != (1, 1). Callers use it for "is zero".
    friend bool operator==(const BigNumber& a, const BigNumber& b) { return a.Equals(b); }

    friend bool operator<(const BigNumber& a, const BigNumber& b);
    friend bool operator>(const BigNumber& a, const BigNumber& b) { return b < a; }
    // Ordering on the aligned values, so 5000 held as (5000, 0) can pay (5, 1).
    friend bool operator<=(const BigNumber& a, const BigNumber& b) { return !(b < a); }
    friend bool operator>=(const BigNumber& a, const BigNumber& b) { return !(a < b); }

    friend BigNumber operator+(BigNumber a, BigNumber b) { return a.add(b); }
    friend BigNumber operator-(BigNumber a, BigNumber b) { return a.subtract(b); }
    friend BigNumber operator*(BigNumber a, BigNumber b) { return a.multiply(b); }
    friend BigNumber operator/(BigNumber a, BigNumber b) { return a.divide(b); }

    // The suffix of each exponent: "" for 0, "K", "M", "B", "T", then "aa" …
    // "zz" (case matters: "M" is a million, "mm" is 1000^17).
    static constexpr int kSuffixCount = 31;
    static constexpr std::array<std::string_view, kSuffixCount> sRank = {
        "",   "K",  "M",  "B",  "T",  "aa", "bb", "cc", "dd", "ee", "ff",
        "gg", "hh", "ii", "jj", "kk", "ll", "mm", "nn", "oo", "pp", "qq",
        "rr", "ss", "tt", "uu", "vv", "ww", "xx", "yy", "zz"};
    // sRank[m], empty past the table.
    static std::string_view Suffix(int m);

private:
    // v divided by 1000 once per step, the way alignment has always done it
    // (repeated division, not one power), stopping once nothing can change.
    // The usual gaps of one and two steps skip the loop: its exit branch cost
    // more than the divisions in a running total.
    static double Shrink(double value, std::int64_t steps) {
        if (steps == 1) [[likely]] return value / 1000.0;
        if (steps == 2) return value / 1000.0 / 1000.0;
        for (; steps > 0; --steps) {
            if (value == 0.0 || !std::isfinite(value)) break;
            value /= 1000.0;
        }
        return value;
    }
    BigNumber NormalizeSlow() const;
    static BigNumber AddSlow(BigNumber a, BigNumber b);
    // 1 ≤ value < 1000, the mantissa of every normalised amount above a thousand; one
    // unsigned compare on the bits (false for negatives, zero and NaN).
    static bool InBand(double value) {
        constexpr std::uint64_t one = 0x3FF0000000000000;       // 1.0
        constexpr std::uint64_t thousand = 0x408F400000000000;  // 1000.0
        return std::bit_cast<std::uint64_t>(value) - one < thousand - one;
    }
    // The order of an amount whose mantissa is in the band: exponent first, then the
    // mantissa, whose bits order as its values do for positive doubles.
#ifdef __SIZEOF_INT128__
    __extension__ using OrderKey = __int128;
    static OrderKey Key(const BigNumber& n) {
        return static_cast<OrderKey>(static_cast<unsigned __int128>(static_cast<OrderKey>(n.m)) << 64 |
                                     std::bit_cast<std::uint64_t>(n.v));
    }
#else
    struct OrderKey {
        int m;
        double v;
        friend bool operator<(const OrderKey& a, const OrderKey& b) { return (a.m < b.m) | ((a.m == b.m) & (a.v < b.v)); }
    };
    static OrderKey Key(const BigNumber& n) { return {n.m, n.v}; }
#endif
    static int AddExponents(int a, int b) {
        int sum = 0;
        if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? INT_MAX : INT_MIN;
        return sum;
    }
};

// gtest and debugging print amounts as "(v, m)".
void PrintTo(const BigNumber& n, std::ostream* os);

inline BigNumber BigNumber::Normalize() const {
    if (v < 1000.0) [[likely]] {
        if (v >= 1.0 || m <= 0) [[likely]] return *this;
    } else if (v < 1.0e6 && m < INT_MAX) {
        return BigNumber(v / 1000.0, m + 1);  // the common single carry
    }
    return NormalizeSlow();
}

inline BigNumber BigNumber::add(BigNumber o) const {
    // Two normalised amounts up to four steps apart, nearly every sum of a battle. The
    // lower one is scaled by one multiplication instead of a division per step, which
    // misses the divided value by at most g + 2 units in its last place. Rounding is
    // monotone, so when both ends of that margin give the same sum, the divided value
    // gives it too; otherwise the divisions decide. Each side is scaled by its own gap
    // (the higher one by 1, exactly) so that no branch picks the lower one.
    const std::int64_t difference = std::int64_t{m} - o.m;
    const std::uint64_t selfGap = static_cast<std::uint64_t>(difference < 0 ? -difference : 0);
    const std::uint64_t otherGap = static_cast<std::uint64_t>(difference > 0 ? difference : 0);
    const int exponent = m > o.m ? m : o.m;
    if (InBand(v) & InBand(o.v) & ((selfGap | otherGap) <= 4)) [[likely]] {
        static constexpr double kScale[5] = {1.0, 1e-3, 1e-6, 1e-9, 1e-12};
        static constexpr double kMargin[5] = {0.0, 5 * 0x1p-53, 6 * 0x1p-53, 7 * 0x1p-53, 8 * 0x1p-53};
        const double self = v * kScale[selfGap];
        const double other = o.v * kScale[otherGap];
        const double selfMargin = self * kMargin[selfGap];
        const double otherMargin = other * kMargin[otherGap];
        const double sum = (self + selfMargin) + (other + otherMargin);
        if (sum == (self - selfMargin) + (other - otherMargin)) [[likely]] {
            if (sum < 1000.0) [[likely]] return BigNumber(sum, exponent);
            // The carry; at the top exponent the slow path saturates it.
            if (exponent < INT_MAX) return BigNumber(sum / 1000.0, exponent + 1);
        }
    }
    return AddSlow(*this, o);
}

inline BigNumber BigNumber::subtract(BigNumber o) const {
    if (m == o.m) return BigNumber(v - o.v, m).Normalize();
    if (m > o.m)
        return BigNumber(v - Shrink(o.v, std::int64_t{m} - o.m), m).Normalize();
    return BigNumber(Shrink(v, std::int64_t{o.m} - m) - o.v, o.m).Normalize();
}

inline BigNumber BigNumber::multiply(BigNumber o) const {
    const double product = v * o.v;
    const std::int64_t exponent = std::int64_t{m} + o.m;
    // Both in [1, 1000) and the exponent short of saturating: the product carries at
    // most once, about half the time. Dividing by 1 (exact) or by 1000 takes the carry
    // without a branch.
    if (InBand(v) & InBand(o.v) & (static_cast<std::uint64_t>(exponent - INT_MIN) < UINT_MAX)) [[likely]] {
        static constexpr double kCarry[2] = {1.0, 1000.0};
        const bool carry = product >= 1000.0;
        return BigNumber(product / kCarry[carry], static_cast<int>(exponent) + carry);
    }
    return BigNumber(product, AddExponents(m, o.m)).Normalize();
}

inline bool operator<(const BigNumber& a, const BigNumber& b) {
    // Both in [1, 1000): the larger exponent is the larger amount, no alignment needed.
    if (BigNumber::InBand(a.v) & BigNumber::InBand(b.v)) [[likely]] return BigNumber::Key(a) < BigNumber::Key(b);
    if (a.m == b.m) return a.v < b.v;
    if (a.m > b.m) return a.v < BigNumber::Shrink(b.v, std::int64_t{a.m} - b.m);
    return BigNumber::Shrink(a.v, std::int64_t{b.m} - a.m) < b.v;
}

}  // namespace quintet
