/*
 * Fills the sale rows from the profile's offers and runs the countdown to the next reset. The shop
 * page calls Setup when it is set up, and the ResetDaily message calls it again, so the rows
 * follow the new list.
 */
#include "ui/shop/UIPanelDailySale.h"

#include "core/EventManager.h"
#include "core/Messages.h"
#include "host/object/GameObject.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/hud/HudText.h"
#include "ui/shop/UISalePackage.h"

namespace quintet {

void UIPanelDailySale::Awake() { Listen(); }

void UIPanelDailySale::Listen() {
    if (m_IsListening) return;
    m_IsListening = true;
    EventManager::StartListening(Messages::UpdateText, *this, [this] { UpdateText(); });
    EventManager::StartListening(Messages::ResetDaily, *this, [this] { Setup(); });
}

void UIPanelDailySale::Setup() {
    // The page may set the sale up before this panel was first shown.
    Listen();
    PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile != nullptr) {
        const std::vector<SalePackage>& sales = profile->GetSalePackages();
        // Rows and offers are paired by position: with three rows and two offers the third row is
        // hidden, and an unlinked row still uses up its index.
        for (std::size_t i = 0; i < m_UISalePackages.size(); ++i) {
            UISalePackage* row = m_UISalePackages[i];
            if (row == nullptr) continue;
            // Rows past the day's offers have nothing to sell.
            row->gameObject().SetActive(i < sales.size());
            // The index goes along so that the row can find the profile's record again when it is
            // bought.
            if (i < sales.size()) row->Setup(sales[i], i);
        }
    }
    UpdateText();
}

void UIPanelDailySale::UpdateText() { m_ResetLine.SetLead(HudText(kTextResetsIn)); }

void UIPanelDailySale::Update() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr) return;
    m_ResetLine.Update(m_TextResetTime, [profile] { return profile->GetTimeToNextDay(); });
}

}  // namespace quintet
