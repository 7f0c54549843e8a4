#pragma once

#include <cstdint>
#include <memory>

#include "host/engine/FrameStep.h"

namespace host {

class FrameStepList;

// Keeps a registered frame step in its slot; dropping it (or assigning over it) removes the
// step. Harmless once the engine that took the step is gone.
class FrameStepHandle {
public:
    FrameStepHandle() = default;
    FrameStepHandle(std::weak_ptr<FrameStepList> list, FrameStep slot, std::uint64_t id)
        : m_List(std::move(list)), m_Slot(slot), m_Id(id) {}
    ~FrameStepHandle() { Reset(); }
    FrameStepHandle(FrameStepHandle&& other) noexcept;
    FrameStepHandle& operator=(FrameStepHandle&& other) noexcept;
    FrameStepHandle(const FrameStepHandle&) = delete;
    FrameStepHandle& operator=(const FrameStepHandle&) = delete;

    void Reset();
    // True while the step is registered.
    bool active() const;

private:
    std::weak_ptr<FrameStepList> m_List;
    FrameStep m_Slot = FrameStep::Physics;
    std::uint64_t m_Id = 0;
};

}  // namespace host
