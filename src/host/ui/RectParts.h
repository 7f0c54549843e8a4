#pragma once

#include <cstdint>
#include <vector>

namespace host {

class Canvas;
class CanvasGroup;
class Graphic;
class LayoutElement;
class LayoutGroup;
class Mask;

// The interface components of a widget's object, looked up once per change of its component
// set (GameObject::componentsVersion), so the interface step asks no lookup per frame.
struct RectParts {
    std::uint32_t version = UINT32_MAX;
    Canvas* canvas = nullptr;
    LayoutGroup* group = nullptr;
    LayoutElement* element = nullptr;
    Mask* mask = nullptr;
    std::vector<CanvasGroup*> canvasGroups;
    std::vector<Graphic*> graphics;
    // The first of `graphics` (nullptr when none), so the interface pass adds a widget's one
    // graphic without loading the list's own memory.
    Graphic* firstGraphic = nullptr;
};

}  // namespace host
