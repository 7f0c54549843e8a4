/*
 * Keeps at most one step per slot in an array indexed by the enum value. Add returns a handle that
 * carries the slot and a fresh id, and the handle passes both back to Remove and Has. Run looks
 * the slot up anew on each call, so a change takes effect the next time that slot runs.
 */
#include "host/engine/internal/FrameStepList.h"

#include <stdexcept>

#include "host/log/GuardedCall.h"

namespace host {

FrameStepHandle FrameStepList::Add(FrameStep slot, std::string name, std::function<void()> run) {
    auto& entry = m_Slots[static_cast<std::size_t>(slot)];
    if (entry) {
        throw std::logic_error("host::Engine::AddFrameStep: slot " + std::string(FrameStepName(slot)) +
                               " already runs \"" + entry->name + "\"; \"" + name + "\" cannot take it");
    }
    if (!run) throw std::invalid_argument("host::Engine::AddFrameStep: \"" + name + "\" has nothing to run");
    const std::uint64_t id = m_NextId++;
    entry = std::make_shared<const Entry>(Entry{id, std::move(name), std::move(run)});
    // The weak pointer is usable only when a shared_ptr owns this list; otherwise the handle
    // starts out expired.
    return FrameStepHandle(weak_from_this(), slot, id);
}

void FrameStepList::Run(FrameStep slot) {
    // A local owner: the step may remove itself while it runs.
    const std::shared_ptr<const Entry> entry = m_Slots[static_cast<std::size_t>(slot)];
    if (!entry) return;
    GuardedCall([&] { entry->run(); }, [&] { return entry->name + " failed"; });
}

bool FrameStepList::Remove(FrameStep slot, std::uint64_t id) {
    auto& entry = m_Slots[static_cast<std::size_t>(slot)];
    // The id protects a successor: if step 1 was cleared and step 2 took the slot, a late Remove
    // with id 1 leaves step 2 alone.
    if (!entry || entry->id != id) return false;
    entry.reset();
    return true;
}

bool FrameStepList::Has(FrameStep slot, std::uint64_t id) const {
    const auto& entry = m_Slots[static_cast<std::size_t>(slot)];
    return entry && entry->id == id;
}

void FrameStepList::Clear() {
    for (auto& entry : m_Slots) entry.reset();
}

std::vector<FrameStepList::Info> FrameStepList::List() const {
    std::vector<Info> steps;
    // Index order is frame order because the enumerators are declared in that order.
    for (std::size_t i = 0; i < m_Slots.size(); ++i) {
        if (m_Slots[i]) steps.push_back({static_cast<FrameStep>(i), m_Slots[i]->name});
    }
    return steps;
}

}  // namespace host
