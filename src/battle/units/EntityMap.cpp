/*
 * Keeps objects in a vector of slots searched one by one by id, with a stack of freed indexes that
 * Put uses up before it grows the vector. Slots do not shift on removal, so the enumeration order
 * holds. An entry whose object is gone stays in use until it is removed, replaced or cleared, and
 * Find filters it out through IsLive.
 */
#include "battle/units/EntityMap.h"

#include "battle/units/IngameObject.h"

namespace quintet {

bool EntityMap::IsLive(const Slot& slot) {
    // The handle is asked first, so the raw pointer is followed only while its component exists.
    return slot.handle.IsAlive() && !slot.raw->gameObject().IsDestroyed() &&
           slot.raw->gameObject().generation() == slot.generation;
}

void EntityMap::Put(IngameObject& object) {
    Slot* target = nullptr;
    for (Slot& slot : m_Slots) {
        if (slot.used && slot.id == object.id) target = &slot;
    }
    if (target == nullptr) {
        if (!m_Free.empty()) {
            // After removing slot 0 and then slot 2, the next new id lands in 2 and the one after
            // in 0.
            target = &m_Slots[m_Free.back()];
            m_Free.pop_back();
        } else {
            target = &m_Slots.emplace_back();
        }
    }
    target->id = object.id;
    target->raw = &object;
    target->handle = Handle<IngameObject>(object);
    target->generation = object.gameObject().generation();
    target->name = object.gameObject().name();
    target->used = true;
}

void EntityMap::Release(std::size_t index) {
    Slot& slot = m_Slots[index];
    slot.used = false;
    slot.raw = nullptr;
    slot.handle.Reset();
    m_Free.push_back(index);
}

bool EntityMap::Remove(int id) {
    for (std::size_t i = 0; i < m_Slots.size(); ++i) {
        if (m_Slots[i].used && m_Slots[i].id == id) {
            Release(i);
            return true;
        }
    }
    return false;
}

void EntityMap::RemoveObject(const IngameObject& object) {
    for (std::size_t i = 0; i < m_Slots.size(); ++i) {
        if (m_Slots[i].used && m_Slots[i].raw == &object) Release(i);
    }
}

IngameObject* EntityMap::Find(int id) const {
    for (const Slot& slot : m_Slots) {
        if (slot.used && slot.id == id) return IsLive(slot) ? slot.raw : nullptr;
    }
    return nullptr;
}

// The name was copied in Put, so it still answers for an object that is gone.
const std::string* EntityMap::FindName(int id) const {
    for (const Slot& slot : m_Slots) {
        if (slot.used && slot.id == id) return &slot.name;
    }
    return nullptr;
}

void EntityMap::Clear() {
    m_Slots.clear();
    m_Free.clear();
}

}  // namespace quintet
