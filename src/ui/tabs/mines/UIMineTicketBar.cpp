#include "ui/tabs/mines/UIMineTicketBar.h"

#include "host/ui/Graphic.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

void UIMineTicketBar::Update() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr) return;
    const int tickets = profile->GetTotalMineTicket();
    if (tickets != m_ShownAmount) {
        m_ShownAmount = tickets;
        SetLabel(m_TextCurrentAmount, std::to_string(tickets) + "/5");
        m_Second.Reset();
    }
    if (m_TextTimeToNextAdd == nullptr) return;
    const bool counting = tickets < kCountdownHiddenFrom;
    SetShown(&m_TextTimeToNextAdd->gameObject(), counting);
    if (counting && m_Second.Changed()) SetLabel(m_TextTimeToNextAdd, profile->GetTimeToNextMineTicket());
}

void UIMineTicketBar::OnOpenChallengeTicketShop() {
    GUIManager* manager = GUIManager::Instance();
    if (manager != nullptr) manager->ShowUIPopup(manager->GetUICanvasByID(UIID::POPUP_MINE_TICKET_SHOP), false);
}

}  // namespace quintet
