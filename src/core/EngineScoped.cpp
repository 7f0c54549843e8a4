/*
 * Keeps one inactive object alive across scene loads and hands out its life block, making a new
 * object once the old is gone.
 */
#include "core/EngineScoped.h"

#include "host/GameObject.h"

namespace engine_scope {

const std::shared_ptr<const host::ObjectLife>& Anchor() {
    static std::shared_ptr<const host::ObjectLife> anchor;
    if (!anchor || anchor->object == nullptr) {
        host::GameObject& object = host::GameObject::Create("[EngineScope]");
        object.SetActive(false);
        host::DontDestroyOnLoad(object);
        anchor = object.life();
    }
    return anchor;
}

}  // namespace engine_scope
