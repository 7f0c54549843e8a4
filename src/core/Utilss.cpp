/*
 * Stateless helpers for time texts, level arithmetic, plane geometry, colour parsing and UI hit
 * tests. The three time formatters share one path: WholeSeconds makes the duration a bounded
 * integer, then TwoDigits pads each part. Bad input yields a plain fallback value, such as zero
 * time or a clear colour, instead of an error.
 */
#include "core/Utilss.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "host/input/Input.h"
#include "host/ui/EventSystem.h"

namespace quintet {

namespace {

// Whole seconds of a duration; negative and NaN are zero, and the top is
// capped so the conversion stays defined.
std::int64_t WholeSeconds(double seconds) {
    // Comparisons with NaN are false, so the negated form catches it; testing seconds <= 0 would
    // let NaN reach the cast.
    if (!(seconds > 0.0)) return 0;
    constexpr double kMax = 9.0e15;
    return static_cast<std::int64_t>(std::min(seconds, kMax));
}

std::string TwoDigits(std::int64_t value) {
    char buf[24];
    // Two is the minimum width, so 100 hours print in full as three digits.
    std::snprintf(buf, sizeof buf, "%02lld", static_cast<long long>(value));
    return buf;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string Utilss::GetTimeStringFromSecond(double seconds) {
    const std::int64_t s = WholeSeconds(seconds);
    return TwoDigits(s / 3600) + ":" + TwoDigits(s / 60 % 60) + ":" + TwoDigits(s % 60);
}

std::string Utilss::GetTimeStringFromSecond2(double seconds) {
    // Whole hours are dropped: 3725 seconds give "02:05".
    const std::int64_t s = WholeSeconds(seconds);
    return TwoDigits(s / 60 % 60) + ":" + TwoDigits(s % 60);
}

std::string Utilss::GetTimeStringFromSecond3(double seconds) {
    const std::int64_t s = WholeSeconds(seconds);
    return TwoDigits(s / 60 % 60) + "':" + TwoDigits(s % 60) + "\"";
}

int Utilss::GetWorldByLevel(int level) {
    // Also keeps zero and negative levels in world 1; by the formula below, level -30 would give
    // -31 / 25 + 1 = 0.
    if (level <= 25) return 1;
    return (level - 1) / 25 + 1;
}

float Utilss::AngleBetweenVectors(host::Vector2 a, host::Vector2 b) {
    const float lengths = a.Magnitude() * b.Magnitude();
    if (lengths < 1e-15f) return 0.0f;
    // Rounding can push the quotient just past 1 for parallel vectors, where acos would return
    // NaN.
    const float cosine = std::clamp((a.x * b.x + a.y * b.y) / lengths, -1.0f, 1.0f);
    const float angle = std::acos(cosine) * 57.29578f;
    // The sign of the cross product gives the turn direction: from (1,0) to (0,1) it is positive,
    // so 90 becomes 270; the reverse order gives 90.
    if (a.x * b.y - a.y * b.x > 0.0f) return 360.0f - angle;
    return angle;
}

bool Utilss::IsInRange(float value, float min, float max) {
    return min <= value && value <= max;
}

bool Utilss::IsBetween(float value, float bound1, float bound2) {
    return std::min(bound1, bound2) <= value && value <= std::max(bound1, bound2);
}

bool Utilss::IsBetween(host::Vector3 from, host::Vector3 to, float distance) {
    return std::fabs(from.x - to.x) <= distance;
}

host::Color Utilss::GetColor(std::string_view hex) {
    if (hex.empty() || hex.front() != '#') return host::Color::Clear();
    hex.remove_prefix(1);
    const std::size_t n = hex.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return host::Color::Clear();
    // All digits are checked first, so the -1 from HexDigit cannot enter the channel arithmetic.
    for (char c : hex)
        if (HexDigit(c) < 0) return host::Color::Clear();

    const bool shortForm = n <= 4;
    const auto channel = [&](std::size_t i) {
        // Times 17 doubles a digit, as 8 becomes 0x88 = 136; "#F80" therefore equals "#FF8800".
        const int value = shortForm ? HexDigit(hex[i]) * 17 : HexDigit(hex[2 * i]) * 16 + HexDigit(hex[2 * i + 1]);
        return static_cast<float>(value) / 255.0f;
    };
    const bool hasAlpha = n == 4 || n == 8;
    return {channel(0), channel(1), channel(2), hasAlpha ? channel(3) : 1.0f};
}

bool Utilss::IsPointerOverGameObject() {
    if (HasSelectedWidget()) return true;
    if (host::Input::touchCount() > 0) {
        const host::Touch touch = host::Input::GetTouch(0);
        // Only the frame in which the first touch begins is tested; a finger already down falls
        // through to false.
        if (touch.phase == host::TouchPhase::Began) return IsTouchOverWidget(touch.fingerId);
    }
    return false;
}

bool Utilss::HasSelectedWidget() {
    const host::EventSystem* events = host::EventSystem::current();
    return events != nullptr && events->currentSelectedGameObject() != nullptr;
}

bool Utilss::IsTouchOverWidget(int fingerId) {
    return host::EventSystem::current() != nullptr && host::EventSystem::IsPointerOverGameObject(fingerId);
}

}  // namespace quintet
