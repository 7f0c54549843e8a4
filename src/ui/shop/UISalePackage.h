#pragma once

#include <cstddef>

#include "core/BigNumber.h"
#include "core/Enums.h"
#include "host/object/Component.h"
#include "profile/offers/SalePackage.h"

namespace host {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace host

namespace quintet {

class PlayerProfile;
class UIItem;

// One offer of the daily sale, sold once a day for gold or gems.
class UISalePackage : public host::Component {
public:
    void Update() override;

    // The offer at `index` of the profile's daily sale.
    void Setup(const SalePackage& sale, std::size_t index);
    void OnBuy();
    bool IsAffordable() const;

    // Editor-set.
    host::Button* m_ButtonBuy = nullptr;
    UIItem* m_UIItem = nullptr;
    host::GameObject* m_BoughtTicket = nullptr;
    host::Image* m_ImageCurrency = nullptr;
    host::Text* m_TextPrice = nullptr;

    SalePackage m_SalePackage;
    Item m_CurrencyType = Item::GOLD;
    BigNumber m_Cost;

private:
    // The profile's record this row shows, while it is still the same offer.
    SalePackage* Record(PlayerProfile& profile) const;

    std::size_t m_Index = 0;
    bool m_IsSetup = false;
};

}  // namespace quintet
