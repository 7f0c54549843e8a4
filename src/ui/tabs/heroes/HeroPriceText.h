#pragma once

#include "core/BigNumber.h"

namespace host {
class Text;
}

namespace quintet {

// A price as a button shows it: "Free" for nothing, else its display text; red while the
// player cannot pay, so the reason a button is shut stays visible.
void SetHeroPriceText(host::Text* label, const BigNumber& price, bool canPay);
// The colour alone, as the gold changes; "Free" stays white.
void SetHeroPriceColor(host::Text* label, const BigNumber& price, bool canPay);

}  // namespace quintet
