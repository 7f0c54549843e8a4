#pragma once

#include "host/object/Component.h"

namespace host {

class Graphic;

// A widget a player operates. It takes input while interactable, active and enabled, and every
// canvas group above it is interactable. A press on it makes it the selected element.
class Selectable : public Component {
public:
    bool interactable = true;
    // The graphic a player sees for it; nullptr: the first graphic on its object.
    Graphic* targetGraphic = nullptr;

    bool IsInteractable() const;
    Graphic* graphic() const;
};

}  // namespace host
