/*
 * A static front to the live engine's input queue, with no state of its own. The Queue calls
 * append events, while the others read what the last BeginFrame made of them, so a tap queued now
 * does not show in touchCount until the next input step.
 */
#include "host/input/Input.h"

#include <stdexcept>

#include "host/engine/Engine.h"
#include "host/input/internal/InputQueue.h"

namespace host {
namespace {
InputQueue& Queue() { return Engine::Current().input(); }
}  // namespace

void Input::QueueTap(Vector2 position, TouchPhase phase, int fingerId) { Queue().QueueTouch({fingerId, position, phase}); }
void Input::QueueKeyDown(KeyCode key) { Queue().QueueKey(key, true); }
void Input::QueueKeyUp(KeyCode key) { Queue().QueueKey(key, false); }

int Input::touchCount() { return static_cast<int>(Queue().touches().size()); }

Touch Input::GetTouch(int index) {
    const auto& touches = Queue().touches();
    // The negative test must precede the cast, which would turn -1 into a huge index. With two
    // touches, 0 and 1 pass and 2 throws.
    if (index < 0 || static_cast<std::size_t>(index) >= touches.size()) {
        throw std::out_of_range("Input::GetTouch: no touch " + std::to_string(index) + " this frame");
    }
    return touches[static_cast<std::size_t>(index)];
}

// Refers to the queue's own list, whose contents change at the next BeginFrame; copy it to keep it
// longer.
const std::vector<Touch>& Input::touches() { return Queue().touches(); }
bool Input::GetMouseButtonDown(int button) { return button == 0 && Queue().pointerDown(); }
bool Input::GetMouseButton(int button) { return button == 0 && Queue().pointerHeld(); }
bool Input::GetMouseButtonUp(int button) { return button == 0 && Queue().pointerUp(); }

Vector3 Input::mousePosition() {
    const Vector2 position = Queue().pointerPosition();
    return {position.x, position.y, 0.0f};
}

bool Input::GetKeyDown(KeyCode key) { return Queue().KeyDown(key); }
bool Input::GetKey(KeyCode key) { return Queue().KeyHeld(key); }
bool Input::GetKeyUp(KeyCode key) { return Queue().KeyUp(key); }

}  // namespace host
