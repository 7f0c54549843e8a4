#include "data/MineEssenceConfig.h"

#include <cstdint>

namespace quintet {

// Gold products are taken in 64 bits: a rich floor times a long cycle passes 32 bits.

std::vector<ItemPackage> MineEssenceConfig::GetBaseRewards() const {
    const float essence = essenceRate * static_cast<float>(time);
    const std::int64_t goldAmount = std::int64_t{gold} * time;
    return {ItemPackage(Item::ESSENCE, BigNumber(essence)), ItemPackage(Item::GOLD, BigNumber(goldAmount))};
}

std::vector<ItemPackage> MineEssenceConfig::GetUnlockRewards() const {
    return {ItemPackage(Item::ESSENCE, GetUnlockMinesEssence()), ItemPackage(Item::GOLD, GetUnlockMinesGold())};
}

BigNumber MineEssenceConfig::GetUnlockMinesEssence() const {
    return BigNumber(essenceRate * 3600.0f);
}

BigNumber MineEssenceConfig::GetUnlockMinesGold() const {
    return BigNumber(std::int64_t{gold} * 5000);
}

}  // namespace quintet
