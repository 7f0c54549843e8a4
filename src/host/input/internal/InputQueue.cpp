/*
 * Turns the events queued since the last frame into this frame's input; down and up marks last one
 * frame, while held marks and the pointer position carry over.
 */
#include "host/input/internal/InputQueue.h"

namespace host {

void InputQueue::BeginFrame() {
    // The swap passes the old list back as the next queue, so its storage is reused.
    m_Touches.swap(m_QueuedTouches);
    m_QueuedTouches.clear();
    m_PointerDown = false;
    m_PointerUp = false;
    for (const Touch& touch : m_Touches) {
        if (touch.fingerId != 0) continue;
        m_PointerPosition = touch.position;
        // Began and Ended in one frame set both marks and leave held false, so a quick tap still
        // registers.
        if (touch.phase == TouchPhase::Began) {
            m_PointerDown = true;
            m_PointerHeld = true;
        } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            m_PointerUp = true;
            m_PointerHeld = false;
        }
    }
    m_KeyDown.fill(false);
    m_KeyUp.fill(false);
    for (const KeyEvent& event : m_QueuedKeys) {
        if (event.down) {
            m_KeyDown[Index(event.key)] = true;
            m_KeyHeld[Index(event.key)] = true;
        } else {
            m_KeyUp[Index(event.key)] = true;
            m_KeyHeld[Index(event.key)] = false;
        }
    }
    m_QueuedKeys.clear();
}

}  // namespace host
