/*
 * Passes a request to present an unlocked hero on to its popup.
 */
#include "ui/tabs/heroes/GUIHeroScreens.h"

#include "ui/tabs/heroes/PopupUnlockNewHero.h"

namespace quintet {

void GUIHeroScreens::ShowUnlockNewHero(HeroProfileData& hero) { PopupUnlockNewHero::Open(hero); }

}  // namespace quintet
