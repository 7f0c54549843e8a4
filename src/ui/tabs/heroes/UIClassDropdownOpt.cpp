/*
 * Picks a list item's class icon from its position among its siblings, checked again every frame.
 */
#include "ui/tabs/heroes/UIClassDropdownOpt.h"

#include "core/SpriteManager.h"
#include "host/object/GameObject.h"
#include "host/ui/Graphic.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

void UIClassDropdownOpt::Update() {
    if (m_ImageClass == nullptr) return;
    const SpriteManager* sprites = SpriteManager::Instance();
    // Sibling 0 gives -1 and so no icon, sibling 1 gives class 0, sibling 2 class 1.
    const int index = static_cast<int>(transform().GetSiblingIndex()) - 1;
    const std::string sprite =
        sprites != nullptr && index >= 0 ? std::string(sprites->GetMiniClassSprite(static_cast<Class>(index)).name()) : std::string();
    const bool shown = !sprite.empty();
    if (m_ImageClass->gameObject().activeSelf() != shown) m_ImageClass->gameObject().SetActive(shown);
    if (shown) SetSprite(m_ImageClass, sprite);
}

}  // namespace quintet
