#pragma once

#include <vector>

#include "host/math/Vector.h"

namespace host {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// Only the keys the game reads. Escape is the phone's back key; G, M, Q, S and W are debug keys.
enum class KeyCode { Escape, Space, Return, A, B, G, M, Q, S, W };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    TouchPhase phase = TouchPhase::Began;
};

// Taps and keys of the live Engine. Tests and the headless player queue events; everything
// queued before a frame becomes visible in that frame (step 3) and lasts for it.
class Input {
public:
    // Scripting.
    static void QueueTap(Vector2 position, TouchPhase phase = TouchPhase::Began, int fingerId = 0);
    static void QueueKeyDown(KeyCode key);
    static void QueueKeyUp(KeyCode key);

    // Reading, for this frame.
    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    // Button 0 is the primary pointer (the first finger): down, held, up this frame.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    // Screen position of the primary pointer (last known).
    static Vector3 mousePosition();
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
};

}  // namespace host
