/*
 * Broadcasts the message on which PopupOpenBox starts its reveal.
 */
#include "ui/rewards/UIBoxAnimator.h"

#include "core/EventManager.h"
#include "core/Messages.h"

namespace quintet {

void UIBoxAnimator::FX() { EventManager::TriggerEvent(Messages::ShowBoxReward); }

}  // namespace quintet
