/*
 * Writes both texts of the message box; a later call replaces them.
 */
#include "ui/system/PopupMessage.h"

#include "ui/widgets/WidgetText.h"

namespace quintet {

void PopupMessage::Setup(const std::string& title, const std::string& description) {
    SetLabel(m_TextTitle, title);
    SetLabel(m_TextMessage, description);
}

}  // namespace quintet
