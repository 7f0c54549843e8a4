#include "ui/results/PopupCampaignQuit.h"

#include "battle/flow/IngameManager.h"

namespace quintet {

void PopupCampaignQuit::OnQuit() {
    // A second tap lands on a closing popup: the match is quit once.
    if (IsClosing) return;
    OnClose();
    if (IngameManager* director = IngameManager::Instance()) director->QuitMatch();
}

}  // namespace quintet
