#pragma once

#include "ui/framework/UICanvas.h"

namespace host {
class Button;
class GameObject;
}  // namespace host

namespace quintet {

class UIPanelBox2;
class UIPanelSpin;

// The lucky wheel and the boxes, as two tabs of one popup.
class PopupSpinBox : public UICanvas {
public:
    static constexpr int kWheelPage = 0;
    static constexpr int kBoxPage = 1;

    PopupSpinBox() : UICanvas(UIID::POPUP_SPIN_BOX) {}

    void Awake() override;
    void Update() override;

    // 0 opens the wheel tab, 1 the box tab; any other value changes nothing.
    void Setup(int type);
    void OnOpenSpin();
    void OnOpenBox();
    int CurrentPage() const { return m_CurrentState; }

    // Editor-set.
    UIPanelBox2* m_UIPanelBox = nullptr;
    UIPanelSpin* m_UIPanelSpin = nullptr;
    host::Button* m_ButtonSpin = nullptr;
    host::Button* m_ButtonBox = nullptr;
    host::GameObject* m_NotifyBox = nullptr;
    host::GameObject* m_NotifySpin = nullptr;

private:
    void ShowTab(int state);

    int m_CurrentState = kWheelPage;
};

}  // namespace quintet
