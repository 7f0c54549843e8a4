#pragma once

#include <algorithm>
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
// deletion by backward shift), so a step finds, adds and drops contacts without sorting
// them. The index holds each key beside its place, so a lookup reads one slot, not the pair.
// Beside it, the order the last step found its contacts in: a step finds nearly the same
// contacts in nearly the same order, so most are confirmed by reading the next entry of that
// list, and only the rest go through the index. It grows (and allocates) only past its
// largest size so far.
class ContactTable {
public:
    const std::vector<ContactPair>& pairs() const { return m_Pairs; }
    std::vector<ContactPair>& pairs() { return m_Pairs; }
    std::size_t size() const { return m_Pairs.size(); }
    void Reserve(std::size_t count);

    // The pair with the key, nullptr when none.
    ContactPair* Find(std::uint64_t key);
    // A step's finds: between BeginFinding and EndFinding, Touch and Insert record the order
    // the contacts are found in, for the next step.
    void BeginFinding();
    void EndFinding();
    // Marks the pair with the key as found in step `stamp`; false when there is none. The
    // marks live apart from the pairs, so that a step's checks touch little memory.
    inline bool Touch(std::uint64_t key, std::uint32_t stamp);
    std::uint32_t StampAt(std::size_t index) const { return m_Stamps[index]; }
    // The pair at that place was not found this step (it stands or ends).
    void Unfound(std::size_t index) { m_OrderAt[index] = -1; }
    void Insert(const ContactPair& pair);
    // Removes the pair at that place of the list; the last one takes its place.
    void EraseAt(std::size_t index);

private:
    static std::size_t Hash(std::uint64_t key);
    std::size_t SlotOf(std::uint64_t key) const;
    void Rebuild(std::size_t slotCount);

    struct Slot {
        std::uint64_t key;
        std::int32_t at;  // -1 empty, else a place in m_Pairs
    };
    std::vector<ContactPair> m_Pairs;
    std::vector<std::uint32_t> m_Stamps;  // by place in m_Pairs
    std::vector<Slot> m_Slots;
    std::vector<Slot> m_Order;      // the last step's finds, in order
    std::vector<Slot> m_NextOrder;  // this step's, while finding
    std::vector<std::int32_t> m_OrderAt;  // by place in m_Pairs: its entry in the order being kept, -1 none
    std::size_t m_Cursor = 0;       // the next entry of m_Order expected
    bool m_Finding = false;
    static constexpr std::uint64_t kNoKey = ~std::uint64_t{0};  // no pair's: serials stay under 2^31
};

// Inline: the step calls it for every contact it finds.
inline bool ContactTable::Touch(std::uint64_t key, std::uint32_t stamp) {
    if (m_Slots.empty()) return false;
    // The next few entries of the last step's order first: a contact that ended, or two
    // colliders that swapped places, skip one or two.
    constexpr std::size_t kLookAhead = 3;
    std::int32_t at = -1;
    const std::size_t end = std::min(m_Cursor + kLookAhead, m_Order.size());
    for (std::size_t k = m_Cursor; k < end; ++k) {
        if (m_Order[k].key == key) {
            at = m_Order[k].at;
            m_Cursor = k + 1;
            break;
        }
    }
    if (at == -1) {
        at = m_Slots[SlotOf(key)].at;
        if (at == -1) return false;
        // Carry on from where this one stood last time: the finds that follow it most
        // likely followed it then too.
        const std::int32_t was = m_OrderAt[static_cast<std::size_t>(at)];
        if (was >= 0 && static_cast<std::size_t>(was) < m_Order.size() && m_Order[static_cast<std::size_t>(was)].key == key)
            m_Cursor = static_cast<std::size_t>(was) + 1;
    }
    const auto place = static_cast<std::size_t>(at);
    m_Stamps[place] = stamp;
    m_OrderAt[place] = static_cast<std::int32_t>(m_NextOrder.size());
    m_NextOrder.push_back({key, at});
    return true;
}

}  // namespace host
