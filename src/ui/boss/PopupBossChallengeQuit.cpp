/*
 * Closes the popup, then has the director quit the boss fight; a repeated tap while closing does
 * neither.
 */
#include "ui/boss/PopupBossChallengeQuit.h"

#include "battle/flow/IngameManager.h"

namespace quintet {

void PopupBossChallengeQuit::OnQuit() {
    if (IsClosing) return;
    OnClose();
    if (IngameManager* director = IngameManager::Instance()) director->QuitBossFight();
}

}  // namespace quintet
