/*
 * Holds input in two stages: the Queue calls fill pending lists, and BeginFrame turns these into
 * the state that the getters return. Readers therefore see the same values throughout a frame,
 * whatever is queued meanwhile. There is no lock here, so queueing and reading must not overlap
 * across threads.
 */
#pragma once

#include <array>
#include <vector>

#include "host/input/Input.h"

namespace host {

// The engine's input state behind the Input facade.
class InputQueue {
public:
    void QueueTouch(Touch touch) { m_QueuedTouches.push_back(touch); }
    void QueueKey(KeyCode key, bool down) { m_QueuedKeys.push_back({key, down}); }

    // Step 3 of a frame: the queued events become this frame's input.
    void BeginFrame();

    const std::vector<Touch>& touches() const { return m_Touches; }
    bool pointerDown() const { return m_PointerDown; }
    bool pointerHeld() const { return m_PointerHeld; }
    bool pointerUp() const { return m_PointerUp; }
    Vector2 pointerPosition() const { return m_PointerPosition; }
    bool KeyDown(KeyCode key) const { return m_KeyDown[Index(key)]; }
    bool KeyHeld(KeyCode key) const { return m_KeyHeld[Index(key)]; }
    bool KeyUp(KeyCode key) const { return m_KeyUp[Index(key)]; }

private:
    static constexpr std::size_t kKeyCount = static_cast<std::size_t>(KeyCode::B) + 1;
    struct KeyEvent {
        KeyCode key;
        bool down;
    };
    static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }

    std::vector<Touch> m_QueuedTouches;
    std::vector<KeyEvent> m_QueuedKeys;
    std::vector<Touch> m_Touches;
    bool m_PointerDown = false;
    // Stays true through frames without a touch event, until finger 0 ends or is cancelled.
    bool m_PointerHeld = false;
    bool m_PointerUp = false;
    // Keeps the last place reported for finger 0, even after it has lifted.
    Vector2 m_PointerPosition;
    std::array<bool, kKeyCount> m_KeyDown{};
    std::array<bool, kKeyCount> m_KeyHeld{};
    std::array<bool, kKeyCount> m_KeyUp{};
};

}  // namespace host
