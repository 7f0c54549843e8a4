#pragma once

#include "host/math/Color.h"
#include "host/ui/Graphic.h"

namespace quintet {

// A gem price turns red while the player holds fewer gems than it asks.
inline void ShowGemPrice(host::Text* price, bool affordable) {
    if (price == nullptr) return;
    constexpr host::Color kShort{1.0f, 0.25f, 0.25f, 1.0f};
    const host::Color wanted = affordable ? host::Color::White() : kShort;
    if (price->color != wanted) price->color = wanted;
}

}  // namespace quintet
