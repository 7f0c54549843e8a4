/*
 * Creates a taker at the pointer on a press and destroys it on release, keeping no more than one
 * through m_TempObject.
 */
#include "battle/units/ItemCoinTap.h"

#include "battle/units/ItemCoinTaker.h"
#include "host/input/Input.h"
#include "host/media/Camera.h"
#include "host/resources/Templates.h"

namespace quintet {

void ItemCoinTap::Update() {
    if (host::Input::GetMouseButtonDown(0) && m_PrefabTrigger != nullptr) {
        const host::Camera* camera = host::Camera::main();
        host::Vector3 at = host::Input::mousePosition();
        if (camera != nullptr) at = camera->ScreenToWorldPoint(at);
        // Puts the taker on the z = 0 plane whatever depth the conversion gave.
        at.z = 0.0f;
        if (m_TempObject != nullptr) host::Destroy(*m_TempObject);
        m_TempObject = &host::Instantiate(*m_PrefabTrigger, nullptr, at);
        // Links the taker back to this tap, which is where a coin touching it will fly.
        if (ItemCoinTaker* taker = m_TempObject->GetComponent<ItemCoinTaker>()) taker->ict = this;
    }
    if (host::Input::GetMouseButtonUp(0) && m_TempObject != nullptr) {
        host::Destroy(*m_TempObject);
        // Cleared so that the next press does not destroy the same object again.
        m_TempObject = nullptr;
    }
}

}  // namespace quintet
