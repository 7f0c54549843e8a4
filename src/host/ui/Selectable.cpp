#include "host/ui/Selectable.h"

#include "host/object/GameObject.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/Graphic.h"

namespace host {

bool Selectable::IsInteractable() const {
    if (!interactable || !isActiveAndEnabled()) return false;
    for (Transform* at = &transform(); at != nullptr; at = at->parent()) {
        for (CanvasGroup* group : at->gameObject().GetComponents<CanvasGroup>()) {
            if (group->enabled() && !group->interactable) return false;
        }
    }
    return true;
}

Graphic* Selectable::graphic() const { return targetGraphic != nullptr ? targetGraphic : GetComponent<Graphic>(); }

}  // namespace host
