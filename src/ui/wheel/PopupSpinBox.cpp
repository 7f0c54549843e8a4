#include "ui/wheel/PopupSpinBox.h"

namespace quintet {

void PopupSpinBox::Setup(int type) {
    if (type == kWheelPage || type == kBoxPage) m_CurrentPage = type;
}

}  // namespace quintet
