/*
 * Shows one offer of the daily sale and sells it. Setup keeps a copy of the offer for display, but
 * a purchase is made on the profile's own record, which Record looks up by index and compares with
 * that copy. OnBuy then takes the price, grants the item, marks the record bought and calls Setup
 * again so the row shows it.
 */
#include "ui/shop/UISalePackage.h"

#include "core/SpriteManager.h"
#include "host/object/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Graphic.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/widgets/UIItem.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

void UISalePackage::Setup(const SalePackage& sale, std::size_t index) {
    m_SalePackage = sale;
    m_Index = index;
    m_IsSetup = true;
    m_CurrencyType = sale.GetCurrency();
    m_Cost = BigNumber(sale.GetCost());
    if (const SpriteManager* sprites = SpriteManager::Instance())
        SetSprite(m_ImageCurrency, sprites->GetItemSprite(m_CurrencyType == Item::GOLD ? Item::GOLD : Item::GEM).name());
    SetLabel(m_TextPrice, m_Cost.ToString3());
    if (m_UIItem != nullptr) m_UIItem->Setup(sale.GetItemPackage());
    const bool bought = sale.IsBought();
    SetShown(m_BoughtTicket, bought);
    SetShown(m_ButtonBuy, !bought);
}

bool UISalePackage::IsAffordable() const {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr) return false;
    if (m_CurrencyType == Item::GEM) return profile->IsEnoughGem(m_SalePackage.GetCost());
    return profile->IsEnoughGold(m_Cost);
}

void UISalePackage::Update() {
    // Setup has hidden the button of a bought row, so there is nothing to keep up to date.
    if (m_ButtonBuy == nullptr || m_SalePackage.IsBought()) return;
    const bool affordable = IsAffordable();
    if (m_ButtonBuy->interactable != affordable) m_ButtonBuy->interactable = affordable;
}

// The pointer leads into the profile's vector, so use it at once and do not store it: a rebuilt
// list can leave it dangling.
SalePackage* UISalePackage::Record(PlayerProfile& profile) const {
    std::vector<SalePackage>& sales = profile.GetSalePackages();
    if (!m_IsSetup || m_Index >= sales.size()) return nullptr;
    SalePackage& record = sales[m_Index];
    // A daily reset rebuilds the list: a row not set up again since shows another day's offer.
    const bool same = record.GetCurrency() == m_SalePackage.GetCurrency() && record.GetCost() == m_SalePackage.GetCost() &&
                      record.GetItemPackage().item == m_SalePackage.GetItemPackage().item;
    return same ? &record : nullptr;
}

void UISalePackage::OnBuy() {
    PlayerProfile* profile = ProfileManager::MyProfile();
    ProfileManager* manager = ProfileManager::Instance();
    // Both are checked before the price is taken, so a missing manager cannot cost the player
    // currency without granting the item.
    if (profile == nullptr || manager == nullptr) return;
    SalePackage* record = Record(*profile);
    // The price is tested again here because the button's state is only as fresh as the last
    // Update.
    if (record == nullptr || record->IsBought() || m_SalePackage.IsBought() || !IsAffordable()) return;
    if (m_CurrencyType == Item::GEM) profile->ConsumeGem(record->GetCost());
    else profile->ConsumeGold(m_Cost);
    manager->ProcessItemPackage(record->GetItemPackage());
    record->Bought();
    // Must follow Bought, since Setup reads IsBought to swap the button for the ticket and also
    // renews the row's copy.
    Setup(*record, m_Index);
}

}  // namespace quintet
