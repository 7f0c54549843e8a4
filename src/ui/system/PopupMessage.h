#pragma once

#include <string>

#include "ui/framework/UICanvas.h"

namespace host {
class Text;
}

namespace quintet {

// A message box: a title and a message.
class PopupMessage : public UICanvas {
public:
    PopupMessage() : UICanvas(UIID::POPUP_MESSAGE) {}

    void Setup(const std::string& title, const std::string& description);

    host::Text* m_TextTitle = nullptr;
    host::Text* m_TextMessage = nullptr;
};

}  // namespace quintet
