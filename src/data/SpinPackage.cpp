/*
 * Grows a wheel slot's amount with the spin level, so level 3 with an increaseAmount of 5 adds 10,
 * and finds its picture by name.
 */
#include "data/SpinPackage.h"

#include "core/SpriteManager.h"

namespace quintet {

BigNumber SpinPackage::GetAmount(int spinLevel) const {
    return item.GetAmount() + BigNumber(increaseAmount * static_cast<float>(spinLevel - 1));
}

host::Sprite SpinPackage::GetSprite() const {
    const SpriteManager* sprites = SpriteManager::Instance();
    return sprites == nullptr ? host::Sprite() : sprites->GetSprite(spriteName);
}

}  // namespace quintet
