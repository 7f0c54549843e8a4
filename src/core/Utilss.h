#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/math/Color.h"
#include "host/math/Vector.h"
#include "host/random/Random.h"

namespace quintet {

// Small stateless helpers of the profile, the battle and the screens:
// countdown texts, campaign worlds, 2D geometry, colours, taps on the UI,
// shuffling and the order of equipment lists.
class Utilss {
public:
    // Countdowns from a duration in seconds, truncated to whole seconds; a
    // negative (or not-a-number) duration shows zero.
    // "HH:MM:SS" with the hours not reduced modulo 24 (25:01:01).
    static std::string GetTimeStringFromSecond(double seconds);
    // "MM:SS", the minutes within the hour.
    static std::string GetTimeStringFromSecond2(double seconds);
    // MM':SS" (the mine's ad cooldown).
    static std::string GetTimeStringFromSecond3(double seconds);

    // Levels 1–25 are world 1, 26–50 world 2 …; never below 1.
    static int GetWorldByLevel(int level);

    // Degrees in [0, 360]; 0 when either vector is (near) zero. Turning
    // counter-clockwise from a to b reads as 360 minus the angle.
    static float AngleBetweenVectors(host::Vector2 a, host::Vector2 b);
    static bool IsInRange(float value, float min, float max);
    // Both bounds included, in either order.
    static bool IsBetween(float value, float bound1, float bound2);
    // True when the two positions lie within `distance` of each other along x.
    static bool IsBetween(host::Vector3 from, host::Vector3 to, float distance);

    // "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" (alpha 1 when not given);
    // anything else is transparent black.
    static host::Color GetColor(std::string_view hex);

    // True when a tap must not reach the battle field: a UI widget is selected,
    // or the first touch has just begun over a UI widget. The host has no UI
    // event system yet, so nothing reports a widget and this reads false.
    static bool IsPointerOverGameObject();

    // In place, with the game's one random generator; 0 or 1 items draw nothing.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        for (int n = static_cast<int>(list.size()); n > 1; --n) {
            const int k = host::Random::Range(0, n);
            using std::swap;
            swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n - 1)]);
        }
    }

    // The order of equipment lists: higher level `l` first, then higher rarity
    // (GetRarity()), higher rank `r`, higher race `rc`, then the lower
    // inventory id `iv`, so equal items keep one order under std::sort. True
    // only when x strictly comes first. Any item type with those fields serves
    // (EquipItemData of the profile, or a pointer to one).
    template <class Item>
    static bool sortEquipItem(const Item& x, const Item& y) {
        const auto& a = Deref(x);
        const auto& b = Deref(y);
        if (a.l != b.l) return a.l > b.l;
        const auto ra = static_cast<int>(a.GetRarity());
        const auto rb = static_cast<int>(b.GetRarity());
        if (ra != rb) return ra > rb;
        if (a.r != b.r) return a.r > b.r;
        if (a.rc != b.rc) return static_cast<int>(a.rc) > static_cast<int>(b.rc);
        return a.iv < b.iv;
    }

private:
    template <class T>
    static const T& Deref(const T& item) { return item; }
    template <class T>
    static const T& Deref(T* const& item) { return *item; }
    template <class T>
    static const T& Deref(const T* const& item) { return *item; }

    static bool HasSelectedWidget();
    static bool IsTouchOverWidget(int fingerId);
};

}  // namespace quintet
