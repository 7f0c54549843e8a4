/*
 * Writes a price on a label and colours it by whether the player can pay; the text function ends
 * in the colour function, so both follow one colour rule.
 */
#include "ui/tabs/heroes/HeroPriceText.h"

#include "data/GameData.h"
#include "ui/tabs/heroes/HeroTextIds.h"
#include "host/ui/Graphic.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

void SetHeroPriceText(host::Text* label, const BigNumber& price, bool canPay) {
    if (label == nullptr) return;
    const bool free = price == BigNumber();
    const GameData* data = GameData::m_Instance;
    SetLabel(label, free ? (data != nullptr ? data->GetGameTextByID(HeroTextIds::kFree) : std::string()) : price.ToString3());
    SetHeroPriceColor(label, price, canPay);
}

void SetHeroPriceColor(host::Text* label, const BigNumber& price, bool canPay) {
    if (label == nullptr) return;
    // The condition groups as (canPay || price is zero), so a zero price is white even when canPay
    // is false.
    label->color = canPay || price == BigNumber() ? host::Color::White() : host::Color{1.0f, 0.0f, 0.0f, 1.0f};
}

}  // namespace quintet
