/*
 * Puts the sprite found for a stone id on one image; without a SpriteManager the image is left as
 * it was.
 */
#include "ui/tabs/stones/UIStoneIcon.h"

#include "core/SpriteManager.h"
#include "host/ui/Graphic.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

void UIStoneIcon::Setup(int stoneID) {
    if (const SpriteManager* sprites = SpriteManager::Instance()) SetSprite(m_ImageStone, sprites->GetStoneSprite(stoneID).name());
}

}  // namespace quintet
