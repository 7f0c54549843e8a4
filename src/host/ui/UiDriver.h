#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "host/input/Input.h"
#include "host/math/Vector.h"
#include "host/ui/UiSnapshot.h"

namespace host {

class Engine;
class GameObject;

// A refused driver step: a path that finds nothing, a target a player could not tap.
class UiDriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Drives the screens as a player does, through the input queue and whole frames. Clicking a
// target that is not clickable throws UiDriverError (failing the test) with the reason;
// ForceClick calls its click handlers directly, for fault tests.
class UiDriver {
public:
    // Asks the engine to keep its test records (the snapshot's spies) from now on.
    explicit UiDriver(Engine& engine);

    void Frames(int count);
    // At least one frame; as many fixed steps as the seconds hold, rounded up.
    void Advance(double seconds);

    GameObject& Find(std::string_view path) const;
    bool IsClickable(std::string_view path) const;
    void Click(std::string_view path);
    void ForceClick(std::string_view path);
    void Tap(Vector2 screen);
    void Back() { Key(KeyCode::Escape); }
    void Space() { Key(KeyCode::Space); }
    void Key(KeyCode key);
    // Press on one object, move over three frames, release on the other.
    void Drag(std::string_view from, std::string_view to);
    void DragBy(Vector2 fromScreen, Vector2 delta);
    // Drags the scroll view's content by a delta in screen pixels.
    void Scroll(std::string_view path, Vector2 delta);
    // Opens the dropdown and clicks the option's item.
    void SelectOption(std::string_view path, int index);
    void Pause();
    void Resume();
    // Moves the wall clock (not the frame time).
    void MoveClock(double seconds);

    UiSnapshot Snapshot() const { return UiSnapshot::Take(*m_Engine); }
    Engine& engine() const { return *m_Engine; }

private:
    // Why the object cannot be clicked ("" when it can).
    std::string RefusalOf(const GameObject& object) const;
    Engine* m_Engine;
};

}  // namespace host
