#pragma once

#include <vector>

#include "host/engine/FrameStepHandle.h"

namespace host {

class AnimatedComponent;

// The engine's animation step: every enabled animated component, in the order they were
// enabled. Made on first use (Engine::Local); it takes the frame's Animation slot.
class AnimationSystem {
public:
    AnimationSystem();
    static AnimationSystem& Current();
    // Null when the engine has none (or there is no engine).
    static AnimationSystem* Find();

    void Add(AnimatedComponent& component);
    void Remove(AnimatedComponent& component);
    void Run();
    std::size_t activeCount() const { return m_Count; }

private:
    void Compact();

    std::vector<AnimatedComponent*> m_Items;  // nullptr where one left, until compacted
    std::size_t m_Count = 0;
    bool m_Running = false;
    FrameStepHandle m_Step;
};

}  // namespace host
