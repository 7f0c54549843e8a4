#pragma once

#include "ui/framework/UICanvas.h"

namespace quintet {

// The notice that the network is missing; its texts are its template's.
class PopupErrorNetwork : public UICanvas {
public:
    PopupErrorNetwork() : UICanvas(UIID::POPUP_ERROR_NETWORK) {}
};

}  // namespace quintet
