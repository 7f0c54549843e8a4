#pragma once

#include <string>

#include "host/engine/Engine.h"
#include "host/input/Input.h"
#include "host/object/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/EventSystem.h"
#include "host/ui/Graphic.h"
#include "host/ui/GraphicRaycaster.h"
#include "host/ui/RectTransform.h"

namespace host::testing {

// A root canvas with a raycaster and an event system, and helpers to add widgets to it.
struct UiFixture {
    Engine engine;
    GameObject& eventSystem = MakeEventSystem();
    GameObject& canvas = MakeCanvas();

    UiFixture() { engine.KeepTestRecords(); }  // the snapshot's spies see everything from the start

    static GameObject& MakeEventSystem() {
        GameObject& object = GameObject::Create("EventSystem");
        object.AddComponent<EventSystem>();
        return object;
    }
    static GameObject& MakeCanvas() {
        GameObject& object = GameObject::Create("Canvas");
        object.AddComponent<RectTransform>();
        object.AddComponent<Canvas>();
        object.AddComponent<GraphicRaycaster>();
        return object;
    }

    // A widget at the given centre (canvas units) and size under the parent.
    static GameObject& Widget(const std::string& name, GameObject& parent, Vector2 centre, Vector2 size) {
        GameObject& object = GameObject::Create(name, &parent.transform());
        auto& rect = object.AddComponent<RectTransform>();
        rect.anchorMin = rect.anchorMax = {0.0f, 0.0f};
        rect.anchoredPosition = centre;
        rect.sizeDelta = size;
        return object;
    }
    static Image& Panel(const std::string& name, GameObject& parent, Vector2 centre, Vector2 size) {
        return Widget(name, parent, centre, size).AddComponent<Image>();
    }
    // A button with an image and a label child.
    static Button& MakeButton(const std::string& name, GameObject& parent, Vector2 centre, const std::string& label,
                              int* clicks = nullptr) {
        GameObject& object = Widget(name, parent, centre, {200.0f, 100.0f});
        object.AddComponent<Image>();
        auto& button = object.AddComponent<Button>();
        GameObject& text = Widget("Text", object, {100.0f, 50.0f}, {200.0f, 100.0f});
        auto& t = text.AddComponent<Text>();
        t.text = label;
        t.raycastTarget = false;
        if (clicks != nullptr) button.onClick.AddListener([clicks] { ++*clicks; });
        return button;
    }
    // Press and release at a screen point within one frame.
    void Tap(Vector2 screen) {
        Input::QueueTap(screen, TouchPhase::Began);
        Input::QueueTap(screen, TouchPhase::Ended);
        engine.RunFrame();
    }
};

}  // namespace host::testing
