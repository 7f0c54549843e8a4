#pragma once

#include <vector>

#include "host/object/GameObject.h"
#include "ui/tabbar/UIMainTab.h"

namespace host {
class Button;
class Text;
}  // namespace host

namespace quintet {

class UIMinerFloor;

// The mines page: one world's ten floors, or only the floors being worked, the ticket bar and
// the stone inventory's button; covered until the mines open.
class UIPanelMiner : public UIMainTab {
public:
    static constexpr int kFloorsAWorld = 10;
    static constexpr int kLevelsAWorld = 25;
    // The best level from which the mines open.
    static constexpr int kOpeningLevel = 40;

    UIPanelMiner() { mainTabID = MainTab::MINES; }
    void Awake() override;

    void Setup() override;
    void UpdateButtonState();
    void UpdateStatus();
    void OnOpenInventory();
    void OnSelectAll();
    void OnSelectWorking();
    void OnPreviousFloor();
    void OnNextFloor();
    void LockAllMine(bool isLock);

    int CurrentWorld() const { return m_CurrentWorld; }
    int CurrentState() const { return m_CurrentState; }

    host::Button* m_ButtonAll = nullptr;
    host::Button* m_ButtonWorking = nullptr;
    host::Button* m_ButtonStoneInventory = nullptr;
    host::Button* m_ButtonNextFloor = nullptr;
    host::Button* m_ButtonPreviousFloor = nullptr;
    host::GameObject* m_PanelLock = nullptr;
    host::Text* m_TextUnlockRequire = nullptr;
    std::vector<UIMinerFloor*> m_UIMinerFloors;

private:
    int m_CurrentState = 0;
    int m_CurrentWorld = 1;
};

}  // namespace quintet
