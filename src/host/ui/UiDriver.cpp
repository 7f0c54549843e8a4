/*
 * Turns test steps into queued touches and keys, then runs engine frames so that the screens react
 * as they would to a player. Targets are named by path: UiPath finds the object, UiRules gives its
 * screen point and decides whether a tap there would reach it. Most steps run their own frames, so
 * their effects can be checked on return. ForceClick goes round the input queue, and the pause and
 * clock calls run no frame.
 */
#include "host/ui/UiDriver.h"

#include <cmath>

#include "host/app/Application.h"
#include "host/engine/Engine.h"
#include "host/object/GameObject.h"
#include "host/time/internal/LocalClock.h"
#include "host/ui/Dropdown.h"
#include "host/ui/PointerEventData.h"
#include "host/ui/ScrollRect.h"
#include "host/ui/Selectable.h"
#include "host/ui/UiPath.h"
#include "host/ui/UiRules.h"

namespace host {

UiDriver::UiDriver(Engine& engine) : m_Engine(&engine) { engine.KeepTestRecords(); }

void UiDriver::Frames(int count) { m_Engine->RunFrames(count); }

void UiDriver::Advance(double seconds) {
    const double step = m_Engine->options().fixedStep;
    // The small subtraction absorbs division error: a quotient a hair over 3 still gives 3 frames,
    // while 2.5 gives 3 and 0 gives 1.
    const int frames = std::max(1, static_cast<int>(std::ceil(seconds / step - 1e-9)));
    Frames(frames);
}

GameObject& UiDriver::Find(std::string_view path) const {
    std::string why;
    GameObject* found = UiPath::Find(path, &why);
    if (found == nullptr) throw UiDriverError("Path not found: " + why);
    return *found;
}

// Checks run from the object itself to what lies over it, so the first reason found is the most
// direct. A plain object passes only if it is the click target at its own centre.
std::string UiDriver::RefusalOf(const GameObject& object) const {
    if (!UiRules::IsVisible(object)) return "not visible";
    if (auto* selectable = object.GetComponent<Selectable>()) {
        if (!selectable->IsInteractable()) return "not interactable";
        if (UiRules::IsClickable(*selectable)) return "";
    } else if (UiRules::ClickTarget(UiRules::Raycast(UiRules::ScreenPoint(object))) == &object) {
        return "";
    }
    GameObject* hit = UiRules::Raycast(UiRules::ScreenPoint(object));
    return hit == nullptr ? "nothing takes the tap" : "covered by " + UiPath::Of(*hit);
}

bool UiDriver::IsClickable(std::string_view path) const {
    const GameObject* found = UiPath::Find(path);
    return found != nullptr && RefusalOf(*found).empty();
}

void UiDriver::Click(std::string_view path) {
    GameObject& target = Find(path);
    const std::string refusal = RefusalOf(target);
    if (!refusal.empty()) throw UiDriverError("Not clickable: " + std::string(path) + " (" + refusal + ")");
    Tap(UiRules::ScreenPoint(target));
}

void UiDriver::ForceClick(std::string_view path) {
    GameObject& target = Find(path);
    const PointerEventData data{UiRules::ScreenPoint(target), UiRules::ScreenPoint(target), {}, &target, &target};
    for (const auto& component : target.components()) {
        // Neither visibility, covering nor the enabled flag is checked here, but a handler may
        // still refuse by itself, as Toggle does when not interactable.
        if (auto* handler = dynamic_cast<PointerClickHandler*>(component.get()); handler != nullptr && handler->HandlesClick()) {
            handler->OnPointerClick(data);
        }
    }
    Frames(1);
}

void UiDriver::Tap(Vector2 screen) {
    Input::QueueTap(screen, TouchPhase::Began);
    // Press and release are both queued before the single frame runs.
    Input::QueueTap(screen, TouchPhase::Ended);
    Frames(1);
}

void UiDriver::Key(KeyCode key) {
    Input::QueueKeyDown(key);
    Frames(1);
    // Queued after the frame, so the release waits for the next frame that is run.
    Input::QueueKeyUp(key);
}

void UiDriver::DragBy(Vector2 from, Vector2 delta) {
    Input::QueueTap(from, TouchPhase::Began);
    Frames(1);
    for (int i = 1; i <= 3; ++i) {
        // A delta of 30 moves to offsets 10, 20 and 30; the release then repeats the last
        // position.
        Input::QueueTap(from + delta * (static_cast<float>(i) / 3.0f), TouchPhase::Moved);
        Frames(1);
    }
    Input::QueueTap(from + delta, TouchPhase::Ended);
    Frames(1);
}

void UiDriver::Drag(std::string_view from, std::string_view to) {
    const Vector2 start = UiRules::ScreenPoint(Find(from));
    // Both points are taken before the press, so a target that moves during the drag is not
    // followed.
    DragBy(start, UiRules::ScreenPoint(Find(to)) - start);
}

void UiDriver::Scroll(std::string_view path, Vector2 delta) {
    GameObject& view = Find(path);
    if (view.GetComponent<ScrollRect>() == nullptr) throw UiDriverError("Not a scroll view: " + std::string(path));
    DragBy(UiRules::ScreenPoint(view), delta);
}

void UiDriver::SelectOption(std::string_view path, int index) {
    GameObject& object = Find(path);
    auto* dropdown = object.GetComponent<Dropdown>();
    if (dropdown == nullptr) throw UiDriverError("Not a dropdown: " + std::string(path));
    // A list already open is left alone, since another click could close it.
    if (!dropdown->isShown()) Click(path);
    if (!dropdown->isShown() || dropdown->listContent == nullptr) throw UiDriverError("Dropdown did not open: " + std::string(path));
    // Index 2 becomes "/#2", which counts active children only, so hidden rows do not shift the
    // options.
    const std::string item = UiPath::Of(dropdown->listContent->gameObject()) + "/#" + std::to_string(index);
    Click(item);
}

void UiDriver::Pause() { Application::SetPaused(true); }
void UiDriver::Resume() { Application::SetPaused(false); }
void UiDriver::MoveClock(double seconds) { m_Engine->clock().Advance(seconds); }

}  // namespace host
