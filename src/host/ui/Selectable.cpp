/*
 * Decides whether a widget takes input by checking its own flags and then every canvas group from
 * its object up to the root; one enabled group that is not interactable refuses it.
 */
#include "host/ui/Selectable.h"

#include "host/object/GameObject.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/Graphic.h"
#include "host/ui/RectTransform.h"

namespace host {

bool Selectable::IsInteractable() const {
    if (!interactable || !isActiveAndEnabled()) return false;
    for (Transform* at = &transform(); at != nullptr; at = at->parent()) {
        const GameObject& object = at->gameObject();
        // Objects with a RectTransform answer from their cached parts; the others need a component
        // lookup on every call.
        if (const RectTransform* rect = RectOf(object)) {
            for (const CanvasGroup* group : rect->parts().canvasGroups) {
                if (group->enabled() && !group->interactable) return false;
            }
            continue;
        }
        for (CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
            if (group->enabled() && !group->interactable) return false;
        }
    }
    return true;
}

Graphic* Selectable::graphic() const { return targetGraphic != nullptr ? targetGraphic : GetComponent<Graphic>(); }

}  // namespace host
