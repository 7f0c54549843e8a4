#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/engine/FrameStep.h"
#include "host/engine/FrameStepHandle.h"

namespace host {

// The engine's registered frame steps: at most one per slot.
class FrameStepList : public std::enable_shared_from_this<FrameStepList> {
public:
    struct Info {
        FrameStep slot;
        std::string name;
    };

    // Throws std::logic_error when the slot is taken, naming both steps.
    FrameStepHandle Add(FrameStep slot, std::string name, std::function<void()> run);
    // Runs the slot's step, if any; a step that throws is logged and the frame goes on.
    void Run(FrameStep slot);
    bool Remove(FrameStep slot, std::uint64_t id);
    bool Has(FrameStep slot, std::uint64_t id) const;
    void Clear();
    // In frame order.
    std::vector<Info> List() const;

private:
    struct Entry {
        std::uint64_t id;
        std::string name;
        std::function<void()> run;
    };

    std::array<std::shared_ptr<const Entry>, kFrameStepCount> m_Slots;
    std::uint64_t m_NextId = 1;
};

}  // namespace host
