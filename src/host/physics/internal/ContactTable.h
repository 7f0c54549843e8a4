#pragma once

#include <cstdint>
#include <vector>

#include "host/math/Vector.h"

namespace host {

class Collider2D;

enum class PairKind : std::uint8_t { Trigger, Solid };

// Two colliders in contact. The key holds both creation serials (first's below second's,
// both under 2^31) and the kind, so that pairs order and compare as integers.
struct ContactPair {
    std::uint64_t key = 0;
    PairKind kind = PairKind::Trigger;
    Collider2D* first = nullptr;
    Collider2D* second = nullptr;
    Vector2 normal;            // from second toward first, for solid contacts
    Vector2 relativeVelocity;  // first's minus second's
    std::uint32_t stamp = 0;   // the step that first found it
    bool still = false;        // neither side on a moving body: it may stand untested
};

// The open contacts: a dense list and an open-addressing index by key (linear probing,
// deletion by backward shift), so a step adds and drops contacts without sorting them. The
// index holds each key beside its place, so a lookup reads one slot, not the pair. It grows
// (and allocates) only past its largest size so far.
class ContactTable {
public:
    const std::vector<ContactPair>& pairs() const { return m_Pairs; }
    std::vector<ContactPair>& pairs() { return m_Pairs; }
    std::size_t size() const { return m_Pairs.size(); }
    void Reserve(std::size_t count);

    // The pair with the key, nullptr when none.
    ContactPair* Find(std::uint64_t key);
    void Insert(const ContactPair& pair);
    // Removes the pair at that place of the list; the last one takes its place.
    void EraseAt(std::size_t index);

private:
    static std::size_t Hash(std::uint64_t key) {
        key ^= key >> 33;
        key *= 0xff51afd7ed558ccdULL;
        key ^= key >> 33;
        return static_cast<std::size_t>(key);
    }
    // The slot holding the key, or the empty slot where it would go.
    std::size_t SlotOf(std::uint64_t key) const {
        const std::size_t mask = m_Slots.size() - 1;
        std::size_t s = Hash(key) & mask;
        while (m_Slots[s].at != -1 && m_Slots[s].key != key) s = (s + 1) & mask;
        return s;
    }
    void Rebuild(std::size_t slotCount);

    struct Slot {
        std::uint64_t key;
        std::int32_t at;  // -1 empty, else a place in m_Pairs
    };
    std::vector<ContactPair> m_Pairs;
    std::vector<Slot> m_Slots;
};

}  // namespace host
