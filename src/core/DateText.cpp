/*
 * Writes and reads local dates as text. Both writers pass the time through Split, which clamps it
 * to the readable years and breaks it into calendar fields for snprintf. Parse moves a Reader
 * cursor once through the text, left to right, gives up at the first step that does not match, and
 * builds the time after the field ranges and the calendar date have been checked.
 */
#include "core/DateText.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>

namespace quintet {

namespace {

namespace chr = std::chrono;

struct Fields {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

// The reader takes four-digit years from 1 on: a clock outside them is written as the nearest date it reads.
host::DateTime ClampToReadableYears(host::DateTime time) {
    static const host::DateTime first = host::MakeDateTime(1, 1, 1);
    static const host::DateTime last = host::MakeDateTime(9999, 12, 31, 23, 59, 59);
    return std::clamp(time, first, last);
}

Fields Split(host::DateTime time) {
    // Flooring, unlike a cast that truncates toward zero, also rounds down before 1970: half a
    // second before the epoch becomes 23:59:59 on 31 December 1969, so the time of day is never
    // negative.
    const auto seconds = chr::floor<chr::seconds>(ClampToReadableYears(time));
    const auto day = chr::floor<chr::days>(seconds);
    const chr::year_month_day ymd{day};
    const chr::hh_mm_ss hms{seconds - day};
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day())), static_cast<int>(hms.hours().count()),
            static_cast<int>(hms.minutes().count()), static_cast<int>(hms.seconds().count())};
}

// A cursor over the text with the few steps the date grammar needs.
class Reader {
public:
    explicit Reader(std::string_view text) : m_Text(text) {}

    void SkipSpaces() {
        while (m_Pos < m_Text.size() && std::isspace(static_cast<unsigned char>(m_Text[m_Pos]))) ++m_Pos;
    }
    bool AtEnd() const { return m_Pos >= m_Text.size(); }
    bool Take(char c) {
        if (AtEnd() || m_Text[m_Pos] != c) return false;
        ++m_Pos;
        return true;
    }
    // 1 to maxDigits decimal digits.
    std::optional<int> Number(int maxDigits) {
        // The digit limit keeps the value far from overflow. Digits past it stay unread for the
        // next step to refuse: in "123/1/2026" the month reads 12 and Take('/') then fails on the
        // 3.
        int value = 0, digits = 0;
        while (!AtEnd() && digits < maxDigits && std::isdigit(static_cast<unsigned char>(m_Text[m_Pos]))) {
            value = value * 10 + (m_Text[m_Pos++] - '0');
            ++digits;
        }
        if (digits == 0) return std::nullopt;
        return value;
    }
    // "AM" or "PM" in any case: 0 for AM, 12 for PM.
    std::optional<int> Meridiem() {
        // The cursor never passes the end of the text, so this unsigned subtraction cannot wrap.
        if (m_Text.size() - m_Pos < 2) return std::nullopt;
        const char first = static_cast<char>(std::toupper(static_cast<unsigned char>(m_Text[m_Pos])));
        const char second = static_cast<char>(std::toupper(static_cast<unsigned char>(m_Text[m_Pos + 1])));
        if (second != 'M' || (first != 'A' && first != 'P')) return std::nullopt;
        m_Pos += 2;
        return first == 'P' ? 12 : 0;
    }

private:
    std::string_view m_Text;
    std::size_t m_Pos = 0;
};

}  // namespace

std::string DateText::FormatFixed(host::DateTime time) {
    const Fields f = Split(time);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", f.month, f.day, f.year, f.hour, f.minute,
                  f.second);
    return buf;
}

std::string DateText::FormatGeneralUS(host::DateTime time) {
    const Fields f = Split(time);
    // Hours 0 and 12 both show as 12, and 13 shows as 1.
    const int hour12 = f.hour % 12 == 0 ? 12 : f.hour % 12;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%d/%d/%04d %d:%02d:%02d %s", f.month, f.day, f.year, hour12, f.minute, f.second,
                  f.hour < 12 ? "AM" : "PM");
    return buf;
}

std::optional<host::DateTime> DateText::Parse(std::string_view text) {
    Reader r(text);
    r.SkipSpaces();
    const auto month = r.Number(2);
    if (!month || !r.Take('/')) return std::nullopt;
    const auto day = r.Number(2);
    if (!day || !r.Take('/')) return std::nullopt;
    const auto year = r.Number(4);
    if (!year) return std::nullopt;

    int hour = 0, minute = 0, second = 0;
    r.SkipSpaces();
    // Without a time part the date means midnight; trailing spaces are already skipped here.
    if (!r.AtEnd()) {
        const auto h = r.Number(2);
        if (!h || !r.Take(':')) return std::nullopt;
        const auto mi = r.Number(2);
        if (!mi) return std::nullopt;
        // Starting from 0 lets "14:05" pass without seconds, while "14:05:" fails because a second
        // colon needs digits after it.
        std::optional<int> s = 0;
        if (r.Take(':')) s = r.Number(2);
        if (!s) return std::nullopt;
        r.SkipSpaces();
        hour = *h;
        if (!r.AtEnd()) {
            const auto meridiem = r.Meridiem();
            if (!meridiem || hour < 1 || hour > 12) return std::nullopt;
            // Taking 12 as 0 before adding the offset maps 12 AM to 0, 12 PM to 12 and 2 PM to 14.
            hour = hour % 12 + *meridiem;
            r.SkipSpaces();
        }
        minute = *mi;
        second = *s;
    }
    if (!r.AtEnd() || hour > 23 || minute > 59 || second > 59) return std::nullopt;

    const chr::year_month_day ymd{chr::year{*year}, chr::month{static_cast<unsigned>(*month)},
                                  chr::day{static_cast<unsigned>(*day)}};
    // ok() refuses dates such as 30 February but accepts year 0, hence the separate check.
    if (*year < 1 || !ymd.ok()) return std::nullopt;
    const chr::local_days date{ymd};
    return host::DateTime{date.time_since_epoch()} + chr::hours{hour} + chr::minutes{minute} +
           chr::seconds{second};
}

}  // namespace quintet
