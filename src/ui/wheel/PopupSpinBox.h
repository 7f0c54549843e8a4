#pragma once

#include "ui/framework/UICanvas.h"

namespace quintet {

// The lucky wheel and the boxes, as two pages of one popup. This slice holds the page choice.
class PopupSpinBox : public UICanvas {
public:
    static constexpr int kWheelPage = 0;
    static constexpr int kBoxPage = 1;

    PopupSpinBox() : UICanvas(UIID::POPUP_SPIN_BOX) {}
    // 0 the wheel page, 1 the box page; any other value changes nothing.
    void Setup(int type);
    int CurrentPage() const { return m_CurrentPage; }

private:
    int m_CurrentPage = kWheelPage;
};

}  // namespace quintet
