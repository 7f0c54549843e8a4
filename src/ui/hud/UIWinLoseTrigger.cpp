/*
 * Passes the animation's call on as a broadcast message, keeping no state.
 */
#include "ui/hud/UIWinLoseTrigger.h"

#include "core/EventManager.h"
#include "core/Messages.h"

namespace quintet {

void UIWinLoseTrigger::SpawnNumber() { EventManager::TriggerEvent(Messages::WinLoseShowText); }

}  // namespace quintet
