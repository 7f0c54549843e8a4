#include "core/BigNumber.h"

#include <algorithm>
#include <charconv>
#include <cfloat>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <system_error>

namespace quintet {

namespace {

// The general numeric form with 15 significant digits: trailing zeros dropped,
// exponent form ("1E+15", "1.5E-05") from 10^15 up and below 10^-4.
std::string General15(double value) {
    if (value == 0.0) return "0";  // also -0
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    if (ec != std::errc{}) return "0";
    std::string text(buf, end);
    for (char& c : text)
        if (c == 'e') c = 'E';
    return text;
}

// Mantissa digits and decimal exponent of a finite non-zero value, at most 15
// significant digits: 1.5 → ("1.5", 0), 123.456 → ("1.23456", 2).
struct Scientific {
    std::string digits;
    int exponent = 0;
};

Scientific ToScientific(double value) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    std::string_view text(buf, ec == std::errc{} ? static_cast<std::size_t>(end - buf) : 0);
    const auto e = text.find('e');
    if (e == std::string_view::npos) return {"0", 0};
    std::string digits(text.substr(0, e));
    if (digits.find('.') != std::string::npos) {
        while (digits.back() == '0') digits.pop_back();
        if (digits.back() == '.') digits.pop_back();
    }
    int exponent = 0;
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(), exponent);
    return {std::move(digits), exponent};
}

// A number of the save text past the last suffix: the full value in exponent
// form, the decimal power computed from m so nothing is lost to overflow.
std::string SaveTextPastTable(const BigNumber& n) {
    const Scientific s = ToScientific(n.v);
    const long long power = static_cast<long long>(s.exponent) + 3LL * n.m;
    const std::string digits = std::to_string(power < 0 ? -power : power);
    return s.digits + (power < 0 ? "E-" : "E+") + (digits.size() < 2 ? "0" : "") + digits;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

[[noreturn]] void FormatError(std::string_view text) {
    throw std::invalid_argument("\"" + std::string(text) + "\" is not a number");
}

// Characters of a number text, on the stack while the text is short.
class TextBuffer {
public:
    explicit TextBuffer(std::size_t capacity) {
        if (capacity > sizeof m_Small) {
            m_Large.resize(capacity);
            m_Data = m_Large.data();
        }
    }
    void Add(char c) { m_Data[m_Size++] = c; }
    void Add(std::string_view text) {
        for (char c : text) Add(c);
    }
    void AddInteger(long long value) {
        char digits[24];
        const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
        Add(std::string_view(digits, ec == std::errc{} ? static_cast<std::size_t>(end - digits) : 0));
    }
    // The double the text holds so far, or the from_chars error.
    std::errc Read(double& value) const {
        const auto [end, ec] = std::from_chars(m_Data, m_Data + m_Size, value);
        if (ec == std::errc{} && end != m_Data + m_Size) return std::errc::invalid_argument;
        return ec;
    }

private:
    char m_Small[96];
    std::string m_Large;
    char* m_Data = m_Small;
    std::size_t m_Size = 0;
};

// Exponents are read up to this size; anything larger is far past every amount and
// saturates the same way.
constexpr long long kExponentCap = 100000000000000000LL;

// One number text, independent of the process's locale: blanks, a sign,
// digits with at most one '.' or ',' and an optional exponent. A value past
// the double range comes back as a normalised amount instead of an infinity,
// its exponent saturated at the int bound.
BigNumber ParseNumber(std::string_view text) {
    std::size_t b = 0, e = text.size();
    while (b < e && IsSpace(text[b])) ++b;
    while (e > b && IsSpace(text[e - 1])) --e;

    std::size_t i = b;
    bool negative = false;
    if (i < e && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const std::size_t mantissaBegin = i;
    std::size_t mantissaDigits = 0;
    bool point = false;
    for (; i < e; ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            ++mantissaDigits;
        } else if ((c == '.' || c == ',') && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (mantissaDigits == 0) FormatError(text);
    const std::string_view mantissa = text.substr(mantissaBegin, i - mantissaBegin);
    long long exponent = 0;
    if (i < e && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < e && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
        std::size_t exponentDigits = 0;
        for (; i < e && text[i] >= '0' && text[i] <= '9'; ++i, ++exponentDigits)
            if (exponent < kExponentCap) exponent = exponent * 10 + (text[i] - '0');
        if (exponentDigits == 0) FormatError(text);
        if (negativeExponent) exponent = -exponent;
    }
    if (i != e) FormatError(text);

    TextBuffer full(mantissa.size() + 24);
    for (char c : mantissa) full.Add(c == ',' ? '.' : c);
    full.Add('e');
    full.AddInteger(exponent);
    double value = 0.0;
    const std::errc ec = full.Read(value);
    if (ec == std::errc{}) return BigNumber(negative ? -value : value, 0);
    if (ec != std::errc::result_out_of_range) FormatError(text);

    // Out of range: the leading digit's decimal power P gives 1000^(P / 3) and the
    // digits are read again as a head in [1, 1000). Underflow reads as zero.
    long long leadingPower = -1;  // the decimal power of the first digit written
    for (char c : mantissa) {
        if (c == '.' || c == ',') break;
        ++leadingPower;
    }
    std::size_t first = 0;
    for (; first < mantissa.size(); ++first) {
        const char c = mantissa[first];
        if (c == '.' || c == ',') continue;
        if (c != '0') break;
        --leadingPower;
    }
    if (first == mantissa.size()) return BigNumber(0, 0);
    const long long power = exponent + leadingPower;
    if (power < 0) return BigNumber(0, 0);
    TextBuffer head(mantissa.size() + 24);
    head.Add(mantissa[first]);
    head.Add('.');
    for (std::size_t k = first + 1; k < mantissa.size(); ++k)
        if (mantissa[k] != '.' && mantissa[k] != ',') head.Add(mantissa[k]);
    head.Add('e');
    head.AddInteger(power % 3);
    double hv = 0.0;
    if (head.Read(hv) != std::errc{}) FormatError(text);
    const long long q = power / 3;
    return BigNumber(negative ? -hv : hv, q > INT_MAX ? INT_MAX : static_cast<int>(q)).Normalize();
}

}  // namespace

std::string_view BigNumber::Suffix(int exponent) {
    if (exponent < 0 || exponent >= kSuffixCount) return {};
    return BigNumber::sRank[static_cast<std::size_t>(exponent)];
}

BigNumber BigNumber::NormalizeSlow() const {
    if (!std::isfinite(v)) return *this;
    if (v == 0.0) return BigNumber(0.0, 0);
    BigNumber n = *this;
    // A negative mantissa walks down to m = 0; stop short of overflowing it.
    while (n.v < 1.0 && n.m > 0 && std::isfinite(n.v * 1000.0)) {
        n.v *= 1000.0;
        --n.m;
    }
    while (n.v >= 1000.0) {
        n.v /= 1000.0;
        if (n.m < INT_MAX) ++n.m;
    }
    return n;
}

BigNumber BigNumber::AddSlow(BigNumber a, BigNumber o) {
    if (a.m == o.m) return BigNumber(a.v + o.v, a.m).Normalize();
    if (a.m > o.m) return BigNumber(a.v + Shrink(o.v, std::int64_t{a.m} - o.m), a.m).Normalize();
    return BigNumber(Shrink(a.v, std::int64_t{o.m} - a.m) + o.v, o.m).Normalize();
}

BigNumber BigNumber::divide(BigNumber o) const {
    const int e = m > o.m ? m : o.m;
    const double a = Shrink(v, std::int64_t{e} - m);
    const double b = Shrink(o.v, std::int64_t{e} - o.m);
    if (b == 0.0) {
        if (o.v == 0.0) return BigNumber(0.0, 0);
        // The divisor vanished in alignment only: divide without aligning.
        const std::int64_t exponent = std::int64_t{m} - o.m;
        return BigNumber(v / o.v, exponent > INT_MAX ? INT_MAX : static_cast<int>(exponent)).Normalize();
    }
    return BigNumber(a / b, 0).Normalize();
}

BigNumber BigNumber::pow(int exp) const {
    if (exp < 0) throw std::domain_error("Negative exponent");
    if (exp == 0) return BigNumber(1.0, 0);
    if (m == 0 && v == 0.0) return *this;
    if (exp == 1) return Normalize();
    BigNumber r = *this;
    for (int i = 1; i < exp && r.m < INT_MAX; ++i) {
        r.v *= v;
        r.m = AddExponents(r.m, m);
        while (r.v >= 1000.0 && std::isfinite(r.v)) {
            r.v /= 1000.0;
            r.m = AddExponents(r.m, 1);
        }
        // Nothing changes any more once the mantissa is zero or not finite.
        if (r.v == 0.0 || !std::isfinite(r.v)) break;
    }
    return r.Normalize();
}

namespace {

// v × 1000^m by repeated multiplication, stopping once the result is settled:
// once its magnitude reaches `stopAt`.
double FullValue(double v, int m, double stopAt) {
    double f = v;
    for (int i = 0; i < m; ++i) {
        if (f == 0.0 || !std::isfinite(f) || std::fabs(f) >= stopAt) break;
        f *= 1000.0;
    }
    return f;
}

// The same for display: it stops once the value itself reaches 1000.
double DisplayValue(double v, int m) {
    double f = v;
    for (int i = 0; i < m; ++i) {
        if (f == 0.0 || !std::isfinite(f) || f >= 1000.0) break;
        f *= 1000.0;
    }
    return f;
}

}  // namespace

int BigNumber::ToInt() const {
    const double f = FullValue(v, m, 4294967296.0);
    if (std::isnan(f)) return 0;
    if (f >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (f <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(f);
}

float BigNumber::ToFloat() const {
    const double f = FullValue(v, m, std::numeric_limits<double>::infinity());
    if (std::isnan(f)) return std::numeric_limits<float>::quiet_NaN();
    if (f > FLT_MAX) return std::numeric_limits<float>::infinity();
    if (f < -FLT_MAX) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(f);
}

std::string BigNumber::ToString() const {
    const BigNumber n = Normalize();
    if (!std::isfinite(n.v)) return "0";
    if (n.m < 0 || n.m >= kSuffixCount) {
        if (n.v == 0.0) return "0";
        return SaveTextPastTable(n);
    }
    return General15(n.v) + std::string(Suffix(n.m));
}

std::string BigNumber::ToString3() const {
    return ToString(5);
}

namespace {

// Writes the decimal digits of value (at most 20) ending just before `end`; returns
// the first digit.
char* DigitsBefore(char* end, std::uint64_t value) {
    do {
        *--end = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    return end;
}

char* AppendDigits(char* out, std::uint64_t value) {
    char digits[20];
    char* const end = digits + sizeof digits;
    const char* first = DigitsBefore(end, value);
    while (first != end) *out++ = *first++;
    return out;
}

// The display text the general way, for what the digit loops below do not cover.
std::string DisplayTextGeneral(BigNumber n, double rounded, int length) {
    std::string text = General15(rounded);
    if (text.find('.') != std::string::npos && text.find('E') == std::string::npos) {
        while (text.size() >= 2 && text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    const auto point = text.find('.');
    const std::size_t keep = point != std::string::npos && point <= 2 ? static_cast<std::size_t>(length > 0 ? length : 0)
                                                                        : 3;
    if (text.size() > keep) text.resize(keep);

    if (n.m >= 0 && n.m < BigNumber::kSuffixCount) return text + std::string(BigNumber::Suffix(n.m));
    return text + "e" + std::to_string(3LL * n.m);
}

}  // namespace

std::string BigNumber::ToString(int length) const {
    if (!std::isfinite(v)) return "0";
    const double f = DisplayValue(v, m);
    if (std::isfinite(f) && f < 1000.0) {
        const double whole = std::trunc(f);
        if (whole == 0.0) return "0";
        if (std::fabs(whole) < 1e15) {
            char buf[24];
            char* const end = buf + sizeof buf;
            char* first = DigitsBefore(end, static_cast<std::uint64_t>(std::fabs(whole)));
            if (whole < 0) *--first = '-';
            return std::string(first, end);
        }
        char buf[400];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, whole, std::chars_format::fixed, 0);
        return ec == std::errc{} ? std::string(buf, end) : "0";
    }

    BigNumber n = Normalize();
    const double raw = n.v * 100.0;
    // Below 2^52 adding and taking away 2^52 rounds to the nearest whole number, halves
    // to even, as nearbyint does, without its call.
    const double hundredths = raw >= 0.0 && raw < 0x1p52 ? (raw + 0x1p52) - 0x1p52 : std::nearbyint(raw);
    double rounded = hundredths / 100.0;
    if (rounded >= 1000.0 && n.m < INT_MAX) {
        // 999.995 and up shows as one of the next suffix, not a tenth of it.
        rounded = 1.0;
        ++n.m;
    }
    if (!(rounded >= 1.0 && rounded <= 1000.0)) return DisplayTextGeneral(n, rounded, length);

    // A mantissa of whole hundredths prints as its digits with the zeros after the
    // point dropped: the general form of such a value says the same.
    const auto cents = static_cast<unsigned>(rounded == 1.0 ? 100.0 : hundredths);
    char out[40];
    char* o = out;
    const unsigned whole = cents / 100;
    if (whole >= 1000) *o++ = static_cast<char>('0' + whole / 1000);
    if (whole >= 100) *o++ = static_cast<char>('0' + whole / 100 % 10);
    if (whole >= 10) *o++ = static_cast<char>('0' + whole / 10 % 10);
    *o++ = static_cast<char>('0' + whole % 10);
    const std::size_t point = static_cast<std::size_t>(o - out);
    if (const unsigned fraction = cents % 100; fraction != 0) {
        *o++ = '.';
        *o++ = static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0) *o++ = static_cast<char>('0' + fraction % 10);
    }
    const std::size_t size = static_cast<std::size_t>(o - out);
    const std::size_t keep =
        size > point && point <= 2 ? static_cast<std::size_t>(length > 0 ? length : 0) : 3;
    if (size > keep) o = out + keep;

    if (n.m >= 0 && n.m < kSuffixCount) {
        for (char c : Suffix(n.m)) *o++ = c;
    } else {
        *o++ = 'e';
        if (n.m < 0) *o++ = '-';
        o = AppendDigits(o, static_cast<std::uint64_t>(n.m < 0 ? -3LL * n.m : 3LL * n.m));
    }
    return std::string(out, o);
}

BigNumber BigNumber::ParseFromCharacterFormat(std::string_view text) {
    for (int i = 1; i < kSuffixCount; ++i) {
        const std::string_view suffix = BigNumber::sRank[static_cast<std::size_t>(i)];
        if (text.find(suffix) != std::string_view::npos) {
            const BigNumber n = ParseNumber(text.substr(0, text.size() - suffix.size()));
            return BigNumber(n.v, AddExponents(n.m, i));
        }
    }
    return ParseNumber(text);
}

void PrintTo(const BigNumber& n, std::ostream* os) {
    *os << '(' << n.v << ", " << n.m << ')';
}

}  // namespace quintet
