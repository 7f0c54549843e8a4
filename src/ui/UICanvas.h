#pragma once

#include <functional>

#include "core/UIID.h"
#include "host/object/Component.h"

namespace quintet {

// The base of every screen and popup: it registers with the screen manager under its id and
// holds the open and close steps screens override. A screen shows and hides at once: no fade or
// slide is built yet (`IsUsingFading` is read by none).
class UICanvas : public host::Component {
public:
    explicit UICanvas(UIID id = UIID::PANEL_INGAME) : m_ID(id) {}

    void Awake() override { Init(false); }
    void OnDestroy() override;

    // Registers with the screen manager, then leaves the screen active or not.
    void Init(bool isActive);

    virtual void OnStartOpen() { IsClosing = false; }
    virtual void OnOpened() {}
    virtual void OnBack() { OnClose(); }
    // Hides the popup through the screen manager, then runs the close callback. A close while
    // already closing does nothing.
    virtual void OnClose();

    // Activates and runs the open step.
    void ShowPopup();
    void HidePopup();
    void Hide();

    UIID m_ID;
    bool IsAvoidBackKey = false;
    bool IsOpenPrevious = true;
    bool IsAutoRemove = false;
    bool IsUsingFading = true;
    bool IsClosing = false;
    std::function<void()> CloseCallback;
    bool IsInit() const { return m_IsInit; }

private:
    bool m_IsInit = false;
};

}  // namespace quintet
