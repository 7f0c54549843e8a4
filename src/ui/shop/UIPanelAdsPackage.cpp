/*
 * Hands each row of the panel one step of the ladder, matched by position, and hides the rows left
 * over.
 */
#include "ui/shop/UIPanelAdsPackage.h"

#include "host/object/GameObject.h"
#include "profile/offers/AdsPackage.h"
#include "ui/shop/UIAdsPackage.h"

namespace quintet {

void UIPanelAdsPackage::Setup(AdsPackage* package) {
    m_AdsPackage = package;
    Refresh();
}

void UIPanelAdsPackage::Refresh() {
    const std::size_t steps = m_AdsPackage != nullptr ? m_AdsPackage->sps.size() : 0;
    // With 5 rows and 3 steps, rows 0 to 2 are set up and rows 3 and 4 are hidden; a null ladder
    // hides them all.
    for (std::size_t i = 0; i < m_UIAdsPackages.size(); ++i) {
        UIAdsPackage* row = m_UIAdsPackages[i];
        if (row == nullptr) continue;
        row->gameObject().SetActive(i < steps);
        if (i < steps) row->Setup(this, m_AdsPackage, i);
    }
}

}  // namespace quintet
