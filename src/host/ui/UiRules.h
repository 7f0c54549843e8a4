#pragma once

#include <vector>

#include "host/math/Vector.h"

namespace host {

class Canvas;
class GameObject;
class Graphic;
class Selectable;

// What a player sees and can tap, defined once for the event system, the test driver and the
// text view. Points are in screen pixels.
//  Visible: active in the hierarchy, a graphic enabled with alpha above 0, every enabled canvas
//   group above it with alpha above 0, overlapping every mask above it, under an enabled root
//   canvas. An object without a graphic of its own is visible when it is active and inside a
//   drawn, unmasked canvas whose groups are above 0.
//  Draw order: root canvases by (sorting layer, order), each in tree order, so the HUD and then
//   the popups in their sibling (stack) order; a nested canvas that overrides sorting draws as
//   its own batch placed among the others by (sorting layer, order).
//  Hit: the topmost graphic that is a raycast target under the point, is drawn (alpha aside),
//   every canvas group above it blocks raycasts, inside its masks, and its batch has an enabled
//   graphic raycaster.
//  Clickable: visible, interactable, and the hit at its centre belongs to it (the nearest object
//   above the hit that takes a press is its object).
class UiRules {
public:
    static bool IsVisible(const GameObject& object);
    static bool IsVisible(const Graphic& graphic);
    static bool IsClickable(const Selectable& widget);
    // The topmost hit graphic's object, or nullptr.
    static GameObject* Raycast(Vector2 screen);
    // The graphics in draw order, bottom first.
    static std::vector<Graphic*> DrawOrder();
    // The root canvases of the loaded scenes, in draw order.
    static std::vector<Canvas*> RootCanvases();
    // The centre of an object's rect in screen pixels (its transform's position without a rect).
    static Vector2 ScreenPoint(const GameObject& object);
    // The nearest object at or above the hit with a click handler that takes clicks.
    static GameObject* ClickTarget(GameObject* hit);
    // The nearest object at or above the hit that takes a press: a click handler, a selectable
    // or a press handler (a slider).
    static GameObject* InputTarget(GameObject* hit);
};

}  // namespace host
