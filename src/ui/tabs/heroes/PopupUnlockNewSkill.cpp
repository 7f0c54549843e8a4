/*
 * Passes the given skill picture and description straight to the popup's two widgets.
 */
#include "ui/tabs/heroes/PopupUnlockNewSkill.h"

#include "ui/widgets/WidgetText.h"

namespace quintet {

void PopupUnlockNewSkill::Setup(const std::string& description, std::string_view sprite) {
    SetSprite(m_ImageSkill, sprite);
    SetLabel(m_TextDescription, description);
}

}  // namespace quintet
