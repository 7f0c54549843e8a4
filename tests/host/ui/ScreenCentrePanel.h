#pragma once

#include "host/object/GameObject.h"
#include "host/ui/Canvas.h"
#include "host/ui/EventSystem.h"
#include "host/ui/Graphic.h"
#include "host/ui/GraphicRaycaster.h"
#include "host/ui/RectTransform.h"

namespace host::testing {

// An event system and a root canvas holding one 200 x 200 image at the middle of the screen: a
// touch there begins over the interface.
inline GameObject& ScreenCentrePanel() {
    GameObject::Create("EventSystem").AddComponent<EventSystem>();
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<GraphicRaycaster>();
    GameObject& panel = GameObject::Create("Panel", &canvas.transform());
    panel.AddComponent<RectTransform>().sizeDelta = {200, 200};
    panel.AddComponent<Image>();
    return panel;
}

}  // namespace host::testing
