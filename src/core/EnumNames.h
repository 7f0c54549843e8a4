#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace quintet {

// A table of one name per value of an enumeration, keyed by the value rather than by its
// position, so no gap or shifted row can give a value its neighbour's name. The enumeration
// states its number of values beside itself, as `constexpr std::size_t EnumSize(E)` (found by
// argument lookup); a table that does not name every value once fails to compile. A value may
// be named "" on purpose (it has no name in that table).
template <class E>
struct EnumName {
    E value;
    std::string_view name;
};

template <class E, std::size_t N>
class EnumNames {
    static_assert(N == EnumSize(E{}), "an enum-name table names every value of its enumeration once");

public:
    consteval explicit EnumNames(const EnumName<E> (&entries)[N]) {
        for (std::size_t k = 0; k < N; ++k) {
            for (std::size_t j = 0; j < k; ++j)
                if (entries[j].value == entries[k].value) throw "a value is named twice";
            m_Entries[k] = entries[k];
        }
    }

    // "" for a value the table leaves unnamed, and for a value outside the enumeration.
    constexpr std::string_view Name(E value) const {
        for (const EnumName<E>& entry : m_Entries)
            if (entry.value == value) return entry.name;
        return {};
    }
    constexpr bool Has(E value) const {
        for (const EnumName<E>& entry : m_Entries)
            if (entry.value == value) return true;
        return false;
    }
    // The value of a non-empty name.
    constexpr std::optional<E> Find(std::string_view name) const {
        if (name.empty()) return std::nullopt;
        for (const EnumName<E>& entry : m_Entries)
            if (entry.name == name) return entry.value;
        return std::nullopt;
    }

private:
    std::array<EnumName<E>, N> m_Entries{};
};

// MakeEnumNames<MissionTargetID>({{MissionTargetID::KILL_BOSS, "KILL_BOSS"}, ...})
template <class E, std::size_t N>
consteval EnumNames<E, N> MakeEnumNames(const EnumName<E> (&entries)[N]) {
    return EnumNames<E, N>(entries);
}

}  // namespace quintet
