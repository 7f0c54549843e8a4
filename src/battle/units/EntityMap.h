#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/units/Handle.h"

namespace quintet {

class IngameObject;

// Battle objects by scene id, in enumeration order: insertion order, except that an entry added
// after removals takes the place of the most recently removed one (the registry's tie-breaks
// follow it). Entries are handles checked against the object's generation, so an object that was
// destroyed, or returned to its pool and spawned again, reads as absent.
class EntityMap {
public:
    // Files the object under its id, replacing what was there.
    void Put(IngameObject& object);
    bool Remove(int id);
    // Drops every entry of the object, under whatever id.
    void RemoveObject(const IngameObject& object);
    // The live object under the id, or nullptr.
    IngameObject* Find(int id) const;
    const std::string* FindName(int id) const;
    void Clear();
    // Entries in use, live or not.
    std::size_t size() const { return m_Slots.size() - m_Free.size(); }

    // Calls `visit(IngameObject&)` for every live entry, in enumeration order.
    template <class F>
    void ForEach(F&& visit) const {
        for (const Slot& slot : m_Slots) {
            if (slot.used && IsLive(slot)) visit(*slot.raw);
        }
    }
    // Calls `visit(IngameObject*)` for every entry in use; nullptr for one whose object is gone.
    template <class F>
    void ForEachEntry(F&& visit) const {
        for (const Slot& slot : m_Slots) {
            if (slot.used) visit(IsLive(slot) ? slot.raw : nullptr);
        }
    }

private:
    struct Slot {
        int id = -1;
        IngameObject* raw = nullptr;
        Handle<IngameObject> handle;
        std::uint32_t generation = 0;
        std::string name;
        bool used = false;
    };
    static bool IsLive(const Slot& slot);
    void Release(std::size_t index);

    std::vector<Slot> m_Slots;
    std::vector<std::size_t> m_Free;  // most recently removed last
};

}  // namespace quintet
