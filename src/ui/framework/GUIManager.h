#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/UIID.h"
#include "data/ItemPackage.h"
#include "host/math/Vector.h"
#include "host/object/GameObject.h"
#include "host/object/Ref.h"
#include "host/object/Singleton.h"
#include "ui/framework/UICanvas.h"

namespace host {
class Button;
}

namespace quintet {

class PanelIngame;
class PopupRewards;
class PopupErrorNetwork;

// The one screen manager: the registry of screens by id, found or made on first request, the
// stack of open popups (the last is on top), the open panels, the back key and the click bounce.
// The screens it hands out by their own class sit above this folder, so those calls are
// templates the caller's include completes.
class GUIManager : public host::Singleton<GUIManager, host::SingletonRule::KeepLatest> {
public:
    // Taller than this (height / width) a screen is a tall screen.
    static constexpr float kTallScreenRatio = 2.1f;
    static constexpr int kMaxScreenHeight = 1280;

    ~GUIManager() override;

    void Start() override;
    void Update() override;

    // The screen of that id: registered, else the main canvas's child of its scene name (only
    // the HUD has one), else made from its template under the main canvas; nullptr when none.
    UICanvas* GetUICanvasByID(UIID id);
    UICanvas* GetUICanvasByID(int id);
    template <class Hud = PanelIngame>
    Hud* GetPanelIngame() {
        if (auto* cached = dynamic_cast<Hud*>(m_PanelIngame.Get())) return cached;
        auto* panel = dynamic_cast<Hud*>(GetUICanvasByID(UIID::PANEL_INGAME));
        m_PanelIngame = host::Ref<UICanvas>(panel);
        return panel;
    }
    void RegisterUI(UICanvas& canvas);
    bool RemoveUICanvas(const UICanvas& canvas);
    // The live canvas registered under the id, without finding or making one.
    UICanvas* GetRegistered(UIID id) const;
    // Looked up by name again while it is missing: the manager may be made before its canvas.
    host::GameObject* GetMainCanvas() const;
    host::Vector3 GetCenterPosition() const { return centerPos; }

    // Shows the popup at the centre and raises "PopupOpen" (also for a null popup).
    void ShowUIPopup(UICanvas* popup, bool isClosePrevious);
    // The id forms raise nothing.
    void ShowUIPopup(int id, bool isClosePrevious);
    void ShowUIPopup(int id, host::Vector3 position);
    void ShowUIPopup(UICanvas* popup, host::Vector3 position, bool isClosePreviousPopup);
    // Fades the popup out and raises "PopupClose"; with isOpenPrevious the one below comes back.
    void HideUIPopup(UICanvas* popup, bool isClosed, bool isOpenPrevious);
    void HideUIPopup(int id, bool isClosed);
    void HideUIPopupImmediate(UICanvas* popup);
    void HideUIPopupAndOpenOther(UICanvas* popup1, UICanvas* popup2);
    void HideAllUIPopup();
    void CloseCurrentPopup();
    void ShowPreviousPopup();
    UICanvas* GetCurrentPopup() const;
    bool HasCurrentPopup(int uiID) const;
    bool HasCurrentPopup(UIID id) const { return HasCurrentPopup(static_cast<int>(id)); }
    void CleanOpenPopup();
    void RemoveOpenedCanvas(const UICanvas& popup);
    void AddOpenedCanvas(UICanvas& popup);
    void ClearAllOpenedPopupList() { currentOpenedPopup.clear(); }
    void ClearAllOpenedPanelList() { m_CurrentOpenPanel.clear(); }
    void SwitchPopup(UICanvas* popupIn, UICanvas* popupOut, bool isSwitchRightToCenter);

    void ShowUIPanel(int id);
    void ShowUIPanel(int id, host::Vector3 position);
    void ShowUIPanel(UICanvas* panel);
    void ShowUIPanel(UICanvas* panel, host::Vector3 position, bool isLocalPositon);
    void HideUIPanel(int id);
    void HideUIPanel(UICanvas* panel);
    const std::vector<host::Ref<UICanvas>>& OpenPanels() const { return m_CurrentOpenPanel; }

    template <class Popup = PopupRewards>
    void ShowRewards(const std::vector<ItemPackage>& rewards) {
        auto* popup = dynamic_cast<Popup*>(GetUICanvasByID(UIID::POPUP_REWARDS));
        if (popup != nullptr) popup->Setup(rewards);
        ShowUIPopup(popup, false);
    }
    template <class Popup = PopupErrorNetwork>
    void ShowErrorNetworkMessage() {
        ShowUIPopup(dynamic_cast<Popup*>(GetUICanvasByID(UIID::POPUP_ERROR_NETWORK)), false);
    }
    void ShowLoading(bool isShow);

    void HoldBackkey(bool isHold) { isHoldBackKey = isHold; }
    bool IsHoldBackKey() const { return isHoldBackKey; }
    // The click bounce: the button shrinks and springs back, and the callback runs when the
    // shrink ends (0.05 s of game time), unless the button can no longer be tapped by then.
    static void AddClickEvent(host::Button& bt, std::function<void()> callback, bool isFlip = false);

    // The template name of an id; "" outside 1..44 and for the unused ids.
    static std::string_view TemplateName(int id);

    std::vector<host::Ref<UICanvas>> currentOpenedPopup;
    // Editor-set: the loading overlay ShowLoading switches.
    host::GameObject* m_PopupLoading = nullptr;

protected:
    void AwakeSingleton() override;

private:
    bool IsOnStack(const UICanvas& popup) const;
    // Where hidden screens are parked, beside the main canvas.
    void MoveAside(UICanvas& screen) const;

    std::map<int, host::Ref<UICanvas>> GuiMap;
    std::vector<host::Ref<UICanvas>> m_CurrentOpenPanel;
    mutable host::Ref<host::GameObject> m_MainCanvas;
    host::Ref<UICanvas> m_PanelIngame;
    bool isHoldBackKey = false;
    float offsetTop = 0.0f;
    host::Vector3 centerPos{};
};

}  // namespace quintet
