#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/UIID.h"
#include "host/object/GameObject.h"
#include "host/object/Ref.h"
#include "host/object/Singleton.h"
#include "host/math/Vector.h"
#include "profile/faces/MissionScreens.h"
#include "ui/PanelIngame.h"
#include "ui/UICanvas.h"

namespace quintet {


// The one screen manager: the registry of screens by id, found or made on first request, and
// the stack of open popups (the last is on top). It is also what the missions and the
// tutorial open screens through.
class GUIManager : public host::Singleton<GUIManager, host::SingletonRule::KeepLatest>, public MissionScreens {
public:
    ~GUIManager() override;
    void OnDestroy() override;

    // The screen of that id: registered, else the main canvas's child of its scene name, else
    // made from its template under the main canvas; nullptr when there is none.
    UICanvas* GetUICanvasByID(UIID id);
    UICanvas* GetUICanvasByID(int id);
    PanelIngame* GetPanelIngame();
    void RegisterUI(UICanvas& canvas);
    bool RemoveUICanvas(const UICanvas& canvas);
    // The live canvas registered under the id, without finding or making one.
    UICanvas* GetRegistered(UIID id) const;

    // Shows the popup at the centre and raises "PopupOpen" (also for a null popup).
    void ShowUIPopup(UICanvas* popup, bool isClosePrevious);
    void ShowUIPopup(UICanvas* popup, host::Vector3 position, bool isClosePreviousPopup);
    // Hides the popup, raises "PopupClose".
    void HideUIPopup(UICanvas* popup, bool isClosed, bool isOpenPrevious);
    UICanvas* GetCurrentPopup() const;
    bool HasCurrentPopup(int uiID) const;
    void CleanOpenPopup();
    void RemoveOpenedCanvas(const UICanvas& popup);
    void AddOpenedCanvas(UICanvas& popup);
    void ClearAllOpenedPopupList() { currentOpenedPopup.clear(); }
    host::GameObject* GetMainCanvas() const { return m_MainCanvas.Get(); }
    host::Vector3 GetCenterPosition() const { return centerPos; }

    // The template name of an id; "" outside 1..44 and for the unused ids.
    static std::string_view TemplateName(int id);

    // The mission side.
    void CloseCurrentPopup() override;
    bool HasCurrentPopup(UIID id) const override { return HasCurrentPopup(static_cast<int>(id)); }
    void ShowSpinBox(int type) override;
    void OpenHeroTab(UIState state) override;
    void OpenMineTab(UIState state) override;
    void OpenBossChallenge() override;
    void OpenInventory() override;
    bool ShowTutorial(quintet::TutorialStep step) override;
    void ShowBossTitle(const std::string& text) override;

    std::vector<host::Ref<UICanvas>> currentOpenedPopup;

protected:
    void AwakeSingleton() override;

private:
    bool IsOnStack(const UICanvas& popup) const;

    std::map<int, host::Ref<UICanvas>> GuiMap;
    host::Ref<host::GameObject> m_MainCanvas;
    host::Ref<PanelIngame> m_PanelIngame;
    float offsetTop = 0.0f;
    host::Vector3 centerPos{};
    host::Seam<MissionScreens>::Registration m_MissionScreens;
};

}  // namespace quintet
