/*
 * Moves, drops and queries a claim on a frame slot; the list is reached through a weak pointer, so
 * a handle that outlives it does nothing.
 */
#include "host/engine/FrameStepHandle.h"

#include "host/engine/internal/FrameStepList.h"

namespace host {

FrameStepHandle::FrameStepHandle(FrameStepHandle&& other) noexcept
    : m_List(std::move(other.m_List)), m_Slot(other.m_Slot), m_Id(other.m_Id) {
    other.m_List.reset();
    other.m_Id = 0;
}

FrameStepHandle& FrameStepHandle::operator=(FrameStepHandle&& other) noexcept {
    if (this != &other) {
        // Without this, the step held so far would stay in its slot with no handle left to remove
        // it.
        Reset();
        m_List = std::move(other.m_List);
        m_Slot = other.m_Slot;
        m_Id = other.m_Id;
        other.m_List.reset();
        other.m_Id = 0;
    }
    return *this;
}

void FrameStepHandle::Reset() {
    if (auto list = m_List.lock()) list->Remove(m_Slot, m_Id);
    m_List.reset();
    m_Id = 0;
}

bool FrameStepHandle::active() const {
    auto list = m_List.lock();
    return list && list->Has(m_Slot, m_Id);
}

}  // namespace host
