/*
 * Keeps the open contacts in a packed list, with a hash index from key to list place. The index
 * size is a power of two, so a mask replaces the modulo, and at least half its slots stay empty,
 * so each probe ends. Insert and EraseAt can move pairs, which makes pointers from Find
 * short-lived.
 */
#include "host/physics/internal/ContactTable.h"

namespace host {

void ContactTable::Reserve(std::size_t count) {
    m_Pairs.reserve(count);
    // For 100 contacts this doubles 64 to 256, the first size holding 200.
    std::size_t slots = 64;
    while (slots < count * 2) slots *= 2;
    if (slots > m_Slots.size()) Rebuild(slots);
}

void ContactTable::Rebuild(std::size_t slotCount) {
    m_Slots.assign(slotCount, Slot{0, -1});
    const std::size_t mask = slotCount - 1;
    for (std::size_t i = 0; i < m_Pairs.size(); ++i) {
        std::size_t s = Hash(m_Pairs[i].key) & mask;
        while (m_Slots[s].at != -1) s = (s + 1) & mask;
        m_Slots[s] = {m_Pairs[i].key, static_cast<std::int32_t>(i)};
    }
}

ContactPair* ContactTable::Find(std::uint64_t key) {
    if (m_Slots.empty()) return nullptr;
    const std::int32_t at = m_Slots[SlotOf(key)].at;
    return at == -1 ? nullptr : &m_Pairs[static_cast<std::size_t>(at)];
}

void ContactTable::Insert(const ContactPair& pair) {
    if ((m_Pairs.size() + 1) * 2 > m_Slots.size()) Rebuild(m_Slots.empty() ? 64 : m_Slots.size() * 2);
    const std::size_t s = SlotOf(pair.key);
    // A key already present has its pair overwritten in place, so the list holds no duplicates.
    if (m_Slots[s].at != -1) {
        m_Pairs[static_cast<std::size_t>(m_Slots[s].at)] = pair;
        return;
    }
    m_Slots[s] = {pair.key, static_cast<std::int32_t>(m_Pairs.size())};
    m_Pairs.push_back(pair);
}

void ContactTable::EraseAt(std::size_t index) {
    const std::size_t mask = m_Slots.size() - 1;
    // Empty the pair's slot, then shift back the run after it so that no probe breaks.
    std::size_t hole = SlotOf(m_Pairs[index].key);
    m_Slots[hole].at = -1;
    for (std::size_t s = (hole + 1) & mask; m_Slots[s].at != -1; s = (s + 1) & mask) {
        const std::size_t home = Hash(m_Slots[s].key) & mask;
        // Movable when its home does not lie cyclically in (hole, s].
        const bool homeBetween = hole <= s ? (home > hole && home <= s) : (home > hole || home <= s);
        // With the hole at 5 and s at 7, a key whose home is 6 stays, while one whose home is 4
        // moves into the hole.
        if (homeBetween) continue;
        m_Slots[hole] = m_Slots[s];
        m_Slots[s].at = -1;
        hole = s;
    }
    const std::size_t last = m_Pairs.size() - 1;
    // The last pair's slot is looked up only now, as the shift may have moved it.
    if (index != last) {
        m_Slots[SlotOf(m_Pairs[last].key)].at = static_cast<std::int32_t>(index);
        m_Pairs[index] = m_Pairs[last];
    }
    m_Pairs.pop_back();
}

}  // namespace host
