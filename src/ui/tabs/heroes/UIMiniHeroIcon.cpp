/*
 * Hands the given sprite name to the portrait image.
 */
#include "ui/tabs/heroes/UIMiniHeroIcon.h"

#include "ui/widgets/WidgetText.h"

namespace quintet {

void UIMiniHeroIcon::Setup(std::string_view sprite) { SetSprite(m_ImageHero, sprite); }

}  // namespace quintet
